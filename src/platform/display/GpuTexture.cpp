/*
 * Lets many handles share one picture whose pixels can be supplied, withdrawn and supplied again.
 * Copies of a handle point to the same state, so new pixels reach all of them. Each `TextureUse`
 * enters its object among the state's users, and `withdraw` asks these whether one is still shown
 * before it lets the pixels go. `draw` turns natural units into pixels by the transform that
 * `supply` worked out.
 */
#include "platform/display/GpuTexture.h"

#include "platform/core/Scheduler.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DrawList.h"
#include "platform/display/Pixels.h"
#include "platform/display/drawing/RunLengthImage.h"

#include <set>

namespace dorplet {

struct GpuTexture::State {
    bool isShown() const { return std::ranges::any_of(users, &DisplayObject::isShown); }
    QRect heldRect() const { return runs ? QRect({}, runs->size()) : image.rect(); }

    void releaseUnlessShown() {
        if (isShown())
            return;
        // The size stays, so that layout does not shift while the pixels are away. Dropping
        // `lingering` also ends the wait that may have led here.
        image = {};
        runs.reset();
        lingering.reset();
    }

    QSizeF size{0, 0};
    std::optional<QRgb> color;
    QImage image;
    TexturePixels::Runs runs;
    /// Where the image lies in the untrimmed texture, in pixels.
    QPoint offset;
    QTransform toPixels;
    // A multiset, as one object may hold the same texture through several uses, each with its own
    // entry.
    std::multiset<const DisplayObject*> users;
    /// Owns the wait for the users to be hidden, after the pixels were withdrawn.
    std::optional<Trackable> lingering;
};

GpuTexture::GpuTexture() : _state(std::make_shared<State>()) {}

GpuTexture GpuTexture::fromColor(double width, double height, QRgb argb) {
    GpuTexture texture;
    texture._state->size = {width, height};
    texture._state->color = argb;
    return texture;
}

QSizeF GpuTexture::size() const {
    return _state->size;
}

bool GpuTexture::hasPixels() const {
    return _state->color || !_state->heldRect().isEmpty();
}

void GpuTexture::supply(const TexturePixels& pixels) {
    const auto* const image = std::get_if<QImage>(&pixels.image);
    _state->lingering.reset();
    _state->color.reset();
    _state->image = image ? viewOf(inDrawingFormat(*image), image->rect()) : QImage();
    _state->runs = image ? nullptr : std::get<TexturePixels::Runs>(pixels.image);
    _state->offset = pixels.offset;
    // Needs the new image or runs in place, because `heldRect` reads them. With 200 pixels
    // untrimmed and a scale of 2 the width is 100 units, and `toPixels` multiplies by 2.
    const QSizeF whole = pixels.untrimmedSize.value_or(_state->heldRect().size());
    _state->size = pixels.naturalSize.value_or(whole / pixels.scale);
    if (!_state->size.isEmpty())
        _state->toPixels = QTransform::fromScale(whole.width() / width(), whole.height() / height());
}

void GpuTexture::withdraw() {
    State* state = _state.get();
    state->releaseUnlessShown();
    if (!state->heldRect().isEmpty()) {
        const Trackable& lingering = state->lingering.emplace();
        // The callback has a plain pointer, as its owner `lingering` is a member of that same
        // state.
        Scheduler::current().exitFrame.add(&lingering, [state] { state->releaseUnlessShown(); });
        Scheduler::current().keepFramesWhile(lingering, [] { return true; });
    }
}

void GpuTexture::draw(DrawList& list, const QRectF& part, const QRectF& target, QRgb tint) const {
    if (_state->color) {
        list.addFill(target, recoloured(*_state->color, tint, false));
        return;
    }
    if (_state->heldRect().isEmpty() || part.isEmpty())
        return;
    QRect wanted = pixelsOf(_state->toPixels.mapRect(part)).translated(-_state->offset);
    // At least one pixel each way, since a thin part can round to none and the scale below divides
    // by this size.
    wanted.setSize(wanted.size().expandedTo({1, 1}));
    const QRect held = wanted & _state->heldRect();

    // Maps all the wanted pixels onto the target, though only the held ones are drawn, so a
    // trimmed margin stays empty. With an offset of 10, wanted pixels 0 to 100 become -10 to 90;
    // over a target 50 wide, the held 0 to 90 land on 5 to 50.
    QTransform toTarget = QTransform::fromTranslate(target.x(), target.y());
    toTarget.scale(target.width() / wanted.width(), target.height() / wanted.height());
    toTarget.translate(-wanted.x(), -wanted.y());
    if (_state->runs)
        list.addImage(toTarget.mapRect(QRectF(held)), _state->runs, held, tint);
    else
        list.addImage(toTarget.mapRect(QRectF(held)), _state->image, held, tint);
}

TextureUse::TextureUse(const DisplayObject& user, GpuTexture texture) : _user(user), _texture(std::move(texture)) {
    _texture._state->users.insert(&_user);
}

TextureUse::~TextureUse() {
    auto& users = _texture._state->users;
    // Erases by iterator to take out a single entry; erasing by value would also remove the
    // object's other uses.
    users.erase(users.find(&_user));
}

} // namespace dorplet
