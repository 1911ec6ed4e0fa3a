#pragma once

#include "platform/core/Trackable.h"

#include <QImage>
#include <optional>
#include <variant>

namespace dorplet {

class DisplayObject;
class DrawList;
class RunLengthImage;

/// A texture's pixels. Places and sizes are in pixels unless noted.
struct TexturePixels {
    using Runs = std::shared_ptr<const RunLengthImage>;

    /// An image is shared, not copied, when its format is `Format_ARGB32_Premultiplied` or `Format_RGB32`. Runs are
    /// expanded only while they are on screen.
    std::variant<QImage, Runs> image;
    /// Pixels to a stage unit.
    double scale = 1;
    /// For a texture whose clear margin was trimmed away: where the image lies in the whole, and the whole's size.
    QPoint offset;
    std::optional<QSize> untrimmedSize;
    /// In stage units, in place of the scale, where the pixels are rounded from a size that has to stay exact.
    std::optional<QSizeF> naturalSize;
};

/// A handle on a picture. Its copies are the same texture, and stay valid while the pixels come and go.
class GpuTexture {
public:
    /// A new texture without size or pixels, which draws nothing until it is supplied.
    GpuTexture();
    static GpuTexture fromColor(double width, double height, QRgb argb);

    /// The natural size in stage units, which outlasts the pixels.
    QSizeF size() const;
    double width() const { return size().width(); }
    double height() const { return size().height(); }
    bool hasPixels() const;

    void supply(const TexturePixels& pixels);
    /// Lets go of the pixels: at once, or as soon as no object that uses the texture is shown any more.
    void withdraw();

    /// Stretches a part of the texture, given in its natural units, over `target`.
    void draw(DrawList& list, const QRectF& part, const QRectF& target, QRgb tint = 0xFFFFFF) const;

    bool operator==(const GpuTexture&) const = default;

private:
    friend class TextureUse;
    struct State;

    std::shared_ptr<State> _state;
};

/// An object's hold on a texture, by which withdrawn pixels stay for as long as the object is shown.
class TextureUse {
public:
    TextureUse(const DisplayObject& user, GpuTexture texture);
    TextureUse(const TextureUse&) = delete;
    TextureUse& operator=(const TextureUse&) = delete;
    ~TextureUse();

    const GpuTexture& texture() const { return _texture; }

private:
    const DisplayObject& _user;
    GpuTexture _texture;
};

} // namespace dorplet
