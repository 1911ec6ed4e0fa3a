#pragma once

#include "platform/display/VectorArt.h"

#include <QImage>
#include <map>
#include <memory>
#include <optional>

namespace dorplet {

class RunLengthImage;

/// The bitmaps made for drawing: rasters of vector art, and variants and resamplings of images. Those long unseen are
/// freed, and sooner when there are many.
class RasterCache {
public:
    struct Raster {
        QImage image;
        /// What the image covers, in the art's coordinates.
        QRectF rect;
    };

    struct Variant {
        QRect part;
        QRgb tint = RGB_MASK;
        bool desaturated = false;
        int halvings = 0;
    };

    /// Until this is first called, the cache serves a single picture and every raster has the exact scale.
    void beginFrame(double milliseconds);
    /// Whether the bitmaps of the last frame are all there will be: no art waits for a raster of its own scale, and
    /// no image to be stretched once.
    bool isSettled() const;

    /// While an art's scale keeps changing it borrows a raster of a scale nearby; once that rests it gets its own.
    Raster rasterOf(const std::shared_ptr<const VectorArt>& art, QSizeF scale);
    QImage expansionOf(const std::shared_ptr<const RunLengthImage>& runs);
    QImage variantOf(const QImage& image, const Variant& variant);

    /// How far from the middle of the image the pixels that are not clear reach, in its own pixels; none where they
    /// reach about as far as its corners.
    std::optional<double> reachOf(const QImage& image);

    /// Worth it where the processor draws: an image that keeps its size on screen is then stretched only once.
    void setResamples(bool resamples) { _resamples = resamples; }
    /// The image stretched over `rect`, in pixels; null until that has been asked for over several frames.
    QImage resampledOf(const QImage& image, const QRectF& rect);

private:
    struct Rendering {
        Raster raster;
        QSizeF scale;
        double lastSeen = 0;
    };
    /// A scale for which there is no raster yet.
    struct Wish {
        double since = 0;
        double lastSeen = 0;
    };
    using ScaleKey = std::pair<int, int>;
    struct Renderings {
        std::map<ScaleKey, Rendering> made;
        std::map<ScaleKey, Wish> wished;
    };
    struct MadeVariant {
        QImage image;
        double lastSeen = 0;
    };
    struct Resampling {
        QImage image;
        /// How many are filled so far.
        int rows = 0;
        double since = 0;
        double lastSeen = 0;
    };
    struct Reach {
        std::optional<double> reach;
        double lastSeen = 0;
    };
    using VariantKey = std::tuple<qint64, int, int, int, int, QRgb, bool, int>;
    using ResamplingKey = std::tuple<qint64, int, int, int, int, int, int>;

    /// Without the resamplings, which only save time, and the variants, most of which share their image's memory.
    qint64 bytesNeeded() const;
    Rendering& renderingFor(const VectorArt& art, Renderings& renderings, QSizeF scale);
    Rendering& render(const VectorArt& art, Renderings& renderings, QSizeF scale);

    std::map<std::shared_ptr<const VectorArt>, Renderings> _arts;
    std::map<std::shared_ptr<const RunLengthImage>, MadeVariant> _expansions;
    std::map<VariantKey, MadeVariant> _variants;
    std::map<ResamplingKey, Resampling> _resamplings;
    std::map<qint64, Reach> _reaches;
    bool _resamples = false;
    bool _hasRoomToResample = true;
    bool _animated = false;
    double _now = 0;
    qint64 _pixelsThisFrame = 0;
};

} // namespace dorplet
