/*
 * Lets a finger drag a knob between two heights and reports the release. The knob follows its own
 * touches, while the release is heard on the whole lever. Letting go only dispatches onSelected;
 * the knob slides to an end when setIsSelected() is called.
 */
#include "view/maker/Lever.h"

#include "framework/assets/TextureAssets.h"
#include "model/ids/GfxId.h"
#include "platform/tween/TweenEngine.h"

namespace dorplet {

namespace {
constexpr double KNOB_UP = 70;
constexpr double KNOB_DOWN = 350;
} // namespace

Lever::Lever(TextureAssets& gfx, const QString& levelGfxId)
    : _bg(add(gfx.image(GfxId::MAKER_DURATION_LEVER_BG))), _leverBtn(add(gfx.image(levelGfxId))) {
    _leverBtn.setPosition(-5, KNOB_UP);
    _leverBtn.touched.add(this, &Lever::drag);
    touched.add(this, &Lever::release);
}

void Lever::setIsSelected(bool selected) {
    _isSelected = selected;
    TweenEngine::to(_leverBtn, 0.3, {.y = selected ? KNOB_UP : KNOB_DOWN});
}

void Lever::drag(const Touch& touch) {
    if (touch.phase != TouchPhase::Moved)
        return;
    // A slide still running would pull the knob away from the finger.
    TweenEngine::killTweensOf(_leverBtn);
    // Three knob heights stand in for the lever's place on the stage; the knob is drawn to suit.
    _leverBtn.setY(std::clamp(touch.position.y() - 3 * _leverBtn.height(), KNOB_UP, KNOB_DOWN));
}

void Lever::release(const Touch& touch) {
    if (touch.phase != TouchPhase::Ended)
        return;
    // A cancelled touch chooses nothing, so the knob slides back to where the present selection
    // puts it.
    if (touch.cancelled)
        setIsSelected(_isSelected);
    else
        onSelected.dispatch(this);
}

} // namespace dorplet
