/*
 * Shows a settings icon that opens a panel of entries, and a close picture that replaces the icon
 * while the panel is open. Opening and closing both end in setOpen, which fades the parts,
 * switches the classic overlay and reports changes through onChange. init has to run before the
 * other methods, as the pointers are null until then.
 */
#include "view/nav/MenuDropdown.h"

#include "app/Settings.h"
#include "framework/view/LayoutUtil.h"
#include "model/ids/LocId.h"
#include "platform/display/ClassicOverlay.h"
#include "platform/tween/TweenEngine.h"
#include "view/components/ScaledBg01.h"
#include "view/nav/MenuButton.h"

namespace dorplet {

namespace {

// The signal is a pointer to member, so one constant table and one loop serve the entries of any
// menu instance.
struct Entry {
    const char* icon;
    const char* label;
    QRgb labelColour;
    QRgb tint;
    TypedSignal<> MenuDropdown::*signal;
};

constexpr Entry ENTRIES[]{
    {GfxId::NAV_ICON_HOME, LocId::NAV_BTN_MENU_HOME, 0x002738, 0xD4EAF4, &MenuDropdown::onHomeClick},
    {GfxId::NAV_ICON_GENERATOR, LocId::NAV_BTN_MENU_GENERATOR, 0x002738, 0x8DDA8C, &MenuDropdown::onGeneratorClick},
    {GfxId::NAV_ICON_ACTIVITIES, LocId::NAV_BTN_MENU_ACTIVITIES, 0x3A1601, 0xF7F189, &MenuDropdown::onActivityClick},
    {GfxId::NAV_ICON_HELP, LocId::NAV_BTN_MENU_HELP, 0x240B2D, 0xECD6F2, &MenuDropdown::onHelpClick},
};

constexpr double INSET = 10;

void fade(DisplayObject& object, bool shows) {
    TweenEngine::to(object, Settings::DURATION_FADE, {.autoAlpha = shows ? 1 : 0});
}

} // namespace

void MenuDropdown::init(TextureAssets& gfx, TextAssets& txt) {
    buildDropdown(gfx, txt);

    _settingsIcon = &add(gfx.image(GfxId::ICON_SETTINGS));
    LayoutUtil::pivot(*_settingsIcon, "top", "right");
    _iconTap.emplace(*_settingsIcon).gestureRecognized.add(this, &MenuDropdown::open);

    _closePicture = &add(gfx.image(GfxId::PHOTO_BTN_CLOSE_NEW));
    LayoutUtil::pivot(*_closePicture, "top", "right");
    _closePicture->setAlpha(0);
    // The picture takes no touches, so a tap on it reaches what lies beneath. In Nav that is the
    // backdrop, whose tap closes the menu.
    _closePicture->setTouchable(false);
}

void MenuDropdown::buildDropdown(TextureAssets& gfx, TextAssets& txt) {
    _dropdown = &emplace<GpuSprite>();
    TweenEngine::to(*_dropdown, 0, {.autoAlpha = 0});

    auto& panel = _dropdown->emplace<ScaledBg01>(gfx, 1223, 1100);
    LayoutUtil::pivot(panel);
    _panelTap.emplace(panel).gestureRecognized.add(this, &MenuDropdown::close);

    QPointF position = panel.bounds().topLeft() + QPointF(70, 160);
    for (const Entry& entry : ENTRIES) {
        auto& button = _dropdown->emplace<MenuButton>(gfx, txt, entry.icon, GfxId::NAV_BTN_GENERIC, entry.label,
                                                      entry.labelColour, entry.tint);
        button.setPosition(position);
        // Each entry sits 20 below the one before: a button 200 high puts the next one 220 further
        // down.
        position.ry() += button.height() + 20;
        // Capturing the entry by reference works because the table has static storage. The signal
        // goes out before the menu closes.
        button.onClick.add(this, [this, &entry] {
            (this->*entry.signal).dispatch();
            close();
        });
    }
}

void MenuDropdown::open() {
    setOpen(true);
}

void MenuDropdown::close() {
    setOpen(false);
}

void MenuDropdown::reposition(double x, double y) {
    _settingsIcon->setPosition(x - INSET, y + INSET);
    _closePicture->setPosition(x - 2 * INSET, y + 2 * INSET);
}

void MenuDropdown::setOpen(bool isOpen) {
    // The overlay is set even when the state stays the same. A repeated call then stops at the
    // next check, without new fades or a second onChange.
    _classicOverlay.setVisible(!isOpen);
    if (std::exchange(_isOpen, isOpen) == isOpen)
        return;

    fade(*_settingsIcon, !isOpen);
    fade(*_closePicture, isOpen);
    fade(*_dropdown, isOpen);
    if (isOpen) {
        _dropdown->setY(-360);
        TweenEngine::to(*_dropdown, Settings::DURATION_BOUNCE, {.y = 0, .ease = Ease::ElasticOut});
    }
    onChange.dispatch(isOpen);
}

} // namespace dorplet
