/*
 * Stretches the opened menu's background texture to a given size while its corners keep their
 * shape.
 */
#pragma once

#include "framework/assets/TextureAssets.h"
#include "model/ids/GfxId.h"
#include "view/components/EasyNineSliceImage.h"

namespace dorplet {

/// The menu's panel, in any size.
class ScaledBg01 final : public EasyNineSliceImage {
public:
    // The ratio of 0.3 leaves 0.4 for the middle: of a texture 100 wide, 30 at each side stay
    // unstretched and 40 stretch.
    explicit ScaledBg01(TextureAssets& gfx, double width = 200, double height = 200)
        : EasyNineSliceImage(gfx.getTexture(GfxId::NAV_MENU_BG_OPENED), 0.3) {
        setSize(width, height);
    }
};

} // namespace dorplet
