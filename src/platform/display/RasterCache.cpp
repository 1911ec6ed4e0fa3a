/*
 * Keeps bitmaps that are slow to make: vector art drawn at a scale, expanded runs, tinted or
 * reduced variants and smooth resamplings. `beginFrame` has to come before a frame's lookups, as
 * it sets the clock by which they stamp what they use, renews the pixel allowance and drops what
 * has gone unseen too long. Vector art may be shown for a while from a bitmap of a nearby scale,
 * and a resampling is withheld until it is complete. `isSettled` tells whether such improvements
 * are still pending.
 */
#include "platform/display/RasterCache.h"

#include "platform/display/Pixels.h"
#include "platform/display/drawing/RunLengthImage.h"

#include <QPainter>

namespace dorplet {

namespace {

constexpr double RASTER_LIFE_MS = 10'000;
/// Longer than any frame run takes to come round.
constexpr double EXPANSION_LIFE_MS = 3000;
constexpr double VARIANT_LIFE_MS = 1000;
/// Once the bitmaps take more than this, only those of the last few frames are kept.
constexpr qint64 ROOMY_BYTES = 36'000'000;
constexpr double CROWDED_LIFE_MS = 50;
constexpr qint64 LARGE_RASTER_BYTES = 500'000;
/// Longer than a clip holds a frame.
constexpr double SCALE_AT_REST_MS = 200;
/// Bitmaps that only sharpen or speed up the picture wait for the next frame once this many pixels are made.
constexpr qint64 PIXELS_PER_FRAME = 300'000;
/// Longer than a clip shows a frame, so that those are not all kept twice.
constexpr double RESAMPLE_AFTER_MS = 60;
constexpr double LARGEST_RESAMPLING = 3e6;
/// In pixels. Art that fills the screen already gets no room to grow.
constexpr double LARGEST_GROWING_ART = 2e6;
constexpr double LONGEST_SIDE = 4096;

// Scales that differ by less than about a quarter of a percent can share a key: 1 and 1.001 both
// give 0, while 2 gives 256. The scale has to be above zero for its logarithm to be finite.
std::pair<int, int> keyOf(QSizeF scale) {
    constexpr int STEPS_PER_DOUBLING = 256;
    return {qRound(std::log2(scale.width()) * STEPS_PER_DOUBLING),
            qRound(std::log2(scale.height()) * STEPS_PER_DOUBLING)};
}

bool canStandIn(QSizeF made, QSizeF wanted) {
    // A bitmap may be shrunk to almost half but stretched by only about a tenth. One made at 2 can
    // serve for 1.2, but one made at 1 cannot.
    const auto isNear = [](double ratio) { return ratio > 0.9 && ratio < 2; };
    return isNear(made.width() / wanted.width()) && isNear(made.height() / wanted.height());
}

/// The next power of the square root of two, which leaves a growing object some room.
double roundedUp(double scale) {
    // 1.1 has a logarithm of about 0.14, which is doubled, rounded up to 1 and halved, giving a
    // scale of 1.41. A scale of 2 stays 2.
    return std::exp2(std::ceil(std::log2(scale) * 2) / 2);
}

RasterCache::Raster rasterise(const VectorArt& art, QSizeF scale) {
    // Each axis is capped by itself: art 100 units wide at a scale of 50 is drawn at 40.96, about
    // 4096 pixels.
    const QTransform toPixels = QTransform::fromScale(std::min(scale.width(), LONGEST_SIDE / art.bounds.width()),
                                                      std::min(scale.height(), LONGEST_SIDE / art.bounds.height()));
    const QRect pixels = toPixels.mapRect(art.bounds).toAlignedRect();
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    // A new `QImage` has undefined pixels, and the art need not cover them all.
    image.fill(Qt::transparent);
    {
        // The block ends the painter before `viewOf` reads the pixels and takes a handle on the
        // image.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setTransform(toPixels * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
        art.paint(painter);
    }
    // The rectangle is that of the whole pixels, mapped back to art units. It can be a little
    // larger than the bounds, and drawing the bitmap into the bounds instead would shift the art.
    return {viewOf(image, image.rect()), toPixels.inverted().mapRect(QRectF(pixels))};
}

QImage makeVariant(const QImage& image, const RasterCache::Variant& variant) {
    QImage made = viewOf(image, variant.part);
    if (variant.halvings > 0) {
        // Two halvings turn 100 by 40 into 25 by 10, and a side never falls below one pixel.
        // Reducing before the tint leaves fewer pixels to recolour.
        const QSize reduced = (made.size() / (1 << variant.halvings)).expandedTo({1, 1});
        made = made.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (variant.tint != RGB_MASK || variant.desaturated)
        made = recoloured(std::move(made), variant.tint, variant.desaturated);
    return made;
}

void resampleStrip(QImage& target, const QRect& strip, const QImage& image, const QRectF& rect) {
    // Clears whole rows, so the strip has to span the target's width. The memory is undefined
    // until then.
    std::fill_n(target.scanLine(strip.top()), strip.height() * target.bytesPerLine(), 0);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(strip);
    // Draws with the full rectangle each time and lets the clip choose the rows, so that strips
    // made in different frames fit together.
    painter.drawImage(rect, image);
}

// Finds how far the pixels that are not clear reach from the image's middle, measured to their
// outer corners. It gives nothing if that saves less than a pixel against the full rectangle.
std::optional<double> reachOfPixels(const QImage& image) {
    if (!image.hasAlphaChannel())
        return std::nullopt;
    // Once premultiplied, a fully clear pixel is zero whatever colour it had, so one comparison
    // finds it.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QPointF middle = QRectF(pixels.rect()).center();
    double farthest = 0;
    for (int row = 0; row < pixels.height(); ++row) {
        const auto* const line = reinterpret_cast<const QRgb*>(pixels.constScanLine(row));
        const auto* const end = line + pixels.width();
        const auto* const first = std::find_if(line, end, [](QRgb pixel) { return pixel != 0; });
        if (first == end)
            continue;
        // Only a row's first and last coloured pixels matter, as those between them are no farther
        // from the middle. The search from the right ends at `first` at the latest, so it finds a
        // pixel even in a row that has just one.
        const auto last = std::find_if(std::reverse_iterator(end), std::reverse_iterator(first + 1),
                                       [](QRgb pixel) { return pixel != 0; });
        const double dy = std::max(std::abs(row - middle.y()), std::abs(row + 1 - middle.y()));
        for (const double column : {static_cast<double>(first - line), static_cast<double>(last.base() - 1 - line)}) {
            const double dx = std::max(std::abs(column - middle.x()), std::abs(column + 1 - middle.x()));
            farthest = std::max(farthest, std::hypot(dx, dy));
        }
    }
    // Where little is clear, as in a photo, the whole rectangle is as near.
    return std::hypot(middle.x(), middle.y()) - farthest < 1 ? std::nullopt : std::optional(farthest);
}

template <class Map>
qint64 bytesOf(const Map& entries) {
    qint64 bytes = 0;
    for (const auto& [key, entry] : entries)
        bytes += entry.image.sizeInBytes();
    return bytes;
}

template <class Map>
void dropUnseenSince(Map& entries, double time) {
    std::erase_if(entries, [time](const auto& entry) { return entry.second.lastSeen < time; });
}

} // namespace

void RasterCache::beginFrame(double milliseconds) {
    // Ages count from the last frame, not from the new time, so after a long pause what was last
    // on screen is still there.
    const double lastFrame = std::exchange(_now, milliseconds);
    _animated = true;
    _pixelsThisFrame = 0;

    const qint64 needed = bytesNeeded();
    // Resamplings are the first to go: they are all cleared when the other bitmaps alone fill the
    // allowance. At 30 million bytes plus 10 million of resamplings they stay, but the cache is
    // crowded and lives become short.
    _hasRoomToResample = needed < ROOMY_BYTES;
    if (!_hasRoomToResample)
        _resamplings.clear();
    const bool isCrowded = needed + bytesOf(_resamplings) > ROOMY_BYTES;
    const auto oldest = [&](double life) { return lastFrame - (isCrowded ? CROWDED_LIFE_MS : life); };
    dropUnseenSince(_expansions, oldest(EXPANSION_LIFE_MS));
    dropUnseenSince(_variants, oldest(VARIANT_LIFE_MS));
    // These are numbers and not bitmaps, so crowding does not shorten their life.
    dropUnseenSince(_reaches, lastFrame - VARIANT_LIFE_MS);
    std::erase_if(_resamplings, [&](const auto& entry) {
        // One without an image yet goes as soon as it misses a frame, so its waiting time starts
        // anew when it is asked for again.
        return entry.second.lastSeen < (entry.second.image.isNull() ? lastFrame : oldest(VARIANT_LIFE_MS));
    });
    for (auto& [art, renderings] : _arts) {
        // Small ones free little, and may have been slow to draw.
        std::erase_if(renderings.made, [&](const auto& entry) {
            const bool isLarge = entry.second.raster.image.sizeInBytes() > LARGE_RASTER_BYTES;
            return entry.second.lastSeen < (isLarge ? oldest(RASTER_LIFE_MS) : lastFrame - RASTER_LIFE_MS);
        });
        // A wish has to be renewed in each frame. An object that keeps changing its scale
        // therefore does not build up time at rest.
        dropUnseenSince(renderings.wished, lastFrame);
    }
    // With a use count of 1 only this map still holds the art, so nobody else can ask for it.
    std::erase_if(_arts, [](const auto& entry) { return entry.first.use_count() == 1 || entry.second.made.empty(); });
}

// A wish that was met still counts until `beginFrame` sees that it was not renewed, so this turns
// true somewhat after the last bitmap is made.
bool RasterCache::isSettled() const {
    const bool artIsSharp = std::ranges::all_of(_arts, [](const auto& entry) { return entry.second.wished.empty(); });
    return artIsSharp && std::ranges::all_of(_resamplings, [](const auto& entry) {
               return !entry.second.image.isNull() && entry.second.rows == entry.second.image.height();
           });
}

qint64 RasterCache::bytesNeeded() const {
    // Variants and resamplings are not in this sum; `beginFrame` adds the latter itself.
    qint64 bytes = bytesOf(_expansions);
    for (const auto& [art, renderings] : _arts) {
        for (const auto& [scale, rendering] : renderings.made)
            bytes += rendering.raster.image.sizeInBytes();
    }
    return bytes;
}

RasterCache::Raster RasterCache::rasterOf(const std::shared_ptr<const VectorArt>& art, QSizeF scale) {
    Rendering& rendering = renderingFor(*art, _arts[art], scale);
    rendering.lastSeen = _now;
    return rendering.raster;
}

RasterCache::Rendering& RasterCache::renderingFor(const VectorArt& art, Renderings& renderings, QSizeF scale) {
    const ScaleKey key = keyOf(scale);
    if (const auto exact = renderings.made.find(key); exact != renderings.made.end())
        return exact->second;

    // An existing wish keeps its `since`, from which the time at rest is counted.
    Wish& wish = renderings.wished.try_emplace(key, Wish{_now}).first->second;
    wish.lastSeen = _now;
    const bool atRest = _now - wish.since >= SCALE_AT_REST_MS && _pixelsThisFrame < PIXELS_PER_FRAME;
    // Without any bitmap there is nothing to show meanwhile, so the first one is made whatever the
    // allowance.
    if (atRest || !_animated || renderings.made.empty())
        return render(art, renderings, scale);

    for (auto& [otherKey, other] : renderings.made) {
        if (canStandIn(other.scale, scale))
            return other;
    }
    // Rounding up can add some 40 percent to each side and so nearly double the pixels, which
    // large art is spared.
    if (art.bounds.width() * scale.width() * art.bounds.height() * scale.height() > LARGEST_GROWING_ART)
        return render(art, renderings, scale);
    return render(art, renderings, {roundedUp(scale.width()), roundedUp(scale.height())});
}

RasterCache::Rendering& RasterCache::render(const VectorArt& art, Renderings& renderings, QSizeF scale) {
    Raster raster = rasterise(art, scale);
    _pixelsThisFrame += qint64{raster.image.width()} * raster.image.height();
    // Filed under the scale that was asked for, even if `rasterise` capped it, so that the same
    // request finds it again.
    return renderings.made[keyOf(scale)] = {std::move(raster), scale};
}

QImage RasterCache::expansionOf(const std::shared_ptr<const RunLengthImage>& runs) {
    MadeVariant& made = _expansions[runs];
    // Made at once on first use, without counting against the frame's pixel allowance.
    if (made.image.isNull())
        made.image = viewOf(runs->expanded(), {{}, runs->size()});
    made.lastSeen = _now;
    return made.image;
}

QImage RasterCache::variantOf(const QImage& image, const Variant& variant) {
    const auto& [part, tint, desaturated, halvings] = variant;
    if (part == image.rect() && tint == RGB_MASK && !desaturated && halvings == 0)
        return image;
    MadeVariant& made =
        _variants[{image.cacheKey(), part.x(), part.y(), part.width(), part.height(), tint, desaturated, halvings}];
    if (made.image.isNull())
        made.image = makeVariant(image, variant);
    made.lastSeen = _now;
    return made.image;
}

std::optional<double> RasterCache::reachOf(const QImage& image) {
    const auto [entry, isNew] = _reaches.try_emplace(image.cacheKey());
    // Asks whether the entry is new and not whether it has a value, since an empty reach is also a
    // result worth keeping.
    if (isNew)
        entry->second.reach = reachOfPixels(image);
    entry->second.lastSeen = _now;
    return entry->second.reach;
}

// Gives a null image until every row is made, or when resampling is off, short of room or too
// large; the caller then has to draw the image itself.
QImage RasterCache::resampledOf(const QImage& image, const QRectF& rect) {
    const QRect pixels = pixelsOf(rect);
    if (!_resamples || !_hasRoomToResample || pixels.isEmpty() || rect.width() * rect.height() > LARGEST_RESAMPLING)
        return {};
    // Position counts only as the offset from whole pixels, in 64ths. An image at 10.25 and later
    // at 11.25 has 16 both times and keeps its bitmap.
    const auto finely = [](double length) { return qRound(length * 64); };
    const ResamplingKey key{image.cacheKey(),     finely(rect.x() - pixels.x()), finely(rect.y() - pixels.y()),
                            finely(rect.width()), finely(rect.height()),         pixels.width(),
                            pixels.height()};
    Resampling& made = _resamplings.try_emplace(key, Resampling{.since = _now}).first->second;
    made.lastSeen = _now;

    // A large one is made over several frames.
    const qint64 affordableRows = (PIXELS_PER_FRAME - _pixelsThisFrame) / pixels.width();
    // At 1000 by 800 pixels, an unused allowance pays for 300 rows, so the bitmap takes three
    // frames of 300, 300 and 200. If the allowance is overspent the number is zero or less, and
    // nothing is made.
    const int rows = static_cast<int>(std::min<qint64>(pixels.height() - made.rows, affordableRows));
    if (rows > 0 && _now - made.since >= RESAMPLE_AFTER_MS) {
        if (made.rows == 0)
            made.image = QImage(pixels.size(), image.format());
        // Moves the rectangle to the bitmap's own origin but keeps its fraction of a pixel, which
        // the key stands for.
        resampleStrip(made.image, {0, made.rows, pixels.width(), rows}, image, rect.translated(-pixels.topLeft()));
        made.rows += rows;
        _pixelsThisFrame += qint64{pixels.width()} * rows;
    }
    return made.rows == pixels.height() ? made.image : QImage();
}

} // namespace dorplet
