/*
 * Lays an optional colour flood over the outer area and stands a filler at either side, shown only
 * when the screen is wide. Everything is placed once, in the constructor, from the visible area.
 */
#include "view/components/Backdrop.h"

#include "app/Settings.h"
#include "framework/assets/TextureAssets.h"
#include "framework/view/LayoutUtil.h"

namespace dorplet {

Backdrop::Backdrop(TextureAssets& gfx, const QRectF& area, const QString& fillerId, std::optional<QRgb> flood)
    : _outerArea(area.adjusted(-100, -200, 100, 200)) {
    setTouchable(false);
    if (flood) {
        // A texture of 2 by 2 pixels is enough, as a single colour can be stretched to any size.
        GpuImage& image = emplace<GpuImage>(GpuTexture::fromColor(2, 2, *flood));
        image.setPosition(_outerArea.topLeft());
        image.setSize(_outerArea.size());
    }

    const bool wide = isWide(area);
    GpuImage& left = add(gfx.image(fillerId));
    const double inset = left.width() / 2;
    left.setPosition(_outerArea.left() + inset, _outerArea.top());
    left.setVisible(wide);

    _rightFiller = &add(gfx.image(fillerId));
    LayoutUtil::pivot(*_rightFiller, "top", "right");
    // On a wide screen this mirrors the left filler: with a width of 200, its right edge stands
    // 100 inside the outer area.
    _rightFiller->setPosition(_outerArea.right() + (wide ? -inset : inset), _outerArea.top());
    _rightFiller->setVisible(wide);
}

bool Backdrop::isWide(const QRectF& area) {
    // The longer side is divided by the shorter, so 800 by 600 and 600 by 800 both give 1.33 and
    // orientation plays no part.
    return std::max(area.width(), area.height()) / std::min(area.width(), area.height()) >= Settings::RATIO_LANDSCAPE;
}

} // namespace dorplet
