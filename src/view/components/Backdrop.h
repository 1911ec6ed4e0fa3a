#pragma once

#include "platform/display/GpuImage.h"
#include "platform/display/GpuSprite.h"

namespace dorplet {

class TextureAssets;

/// What lies behind a screen: a flood of one colour and, on a wide screen, a filler at either side. It takes no
/// touches.
class Backdrop final : public GpuSprite {
public:
    /// `area` is the visible area, centred on the origin. Without a flood colour (ARGB) there are only the fillers.
    Backdrop(TextureAssets& gfx, const QRectF& area, const QString& fillerId, std::optional<QRgb> flood = {});

    static bool isWide(const QRectF& area);

    /// The visible area with the margin that a shake or a pan may uncover.
    const QRectF& outerArea() const { return _outerArea; }
    /// Its pivot is its top-right corner. While hidden it stands outside the outer area.
    GpuImage& rightFiller() const { return *_rightFiller; }

private:
    QRectF _outerArea;
    GpuImage* _rightFiller;
};

} // namespace dorplet
