/*
 * Builds a menu entry from an icon, a tinted background and a label, and reports a tap with a
 * pointer to itself.
 */
#include "view/nav/MenuButton.h"

#include "framework/assets/TextAssets.h"
#include "framework/assets/TextureAssets.h"
#include "framework/view/LayoutUtil.h"
#include "model/ids/FntId.h"
#include "platform/display/GpuTextField.h"

namespace dorplet {

namespace {
constexpr double LABEL_MARGIN = 30;
}

MenuButton::MenuButton(TextureAssets& gfx, TextAssets& txt, const QString& iconId, const QString& bgId,
                       const QString& labelId, QRgb labelColour, QRgb tint) {
    GpuImage& background = add(gfx.image(bgId));
    LayoutUtil::pivot(background, "center", "left");
    background.setColor(tint);
    background.setX(210);

    GpuImage& icon = add(gfx.image(iconId));
    LayoutUtil::pivot(icon);
    icon.setX(80);

    // The label starts 30 inside the background and is 60 narrower, which leaves equal margins. A
    // 600 wide background spans x 210 to 810, and its label 240 to 780.
    auto& label = emplace<GpuTextField>(background.width() - 2 * LABEL_MARGIN, background.height(), txt.text(labelId),
                                        FntId::CALIBRI_BOLD, 120, labelColour, true);
    label.setHAlign(HAlign::Left);
    label.setAutoScale(true);
    LayoutUtil::pivot(label, "center", "left");
    label.setX(background.x() + LABEL_MARGIN);

    _tap.gestureRecognized.add(this, [this] { onClick.dispatch(this); });
}

} // namespace dorplet
