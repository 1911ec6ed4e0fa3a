/*
 * Passes a parent's stage size and scale factors on to a `NativeSprite` child as it is added, then
 * rescales the position and scale that the child already has.
 */
#include "framework/view/NativeSprite.h"

namespace dorplet {

DisplayObject& NativeSprite::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    // Has to come before the move below, which leaves `child` empty.
    if (auto* sprite = dynamic_cast<NativeSprite*>(child.get()))
        sprite->inheritFrom(*this);
    return ClassicSprite::addChildAt(std::move(child), index);
}

void NativeSprite::inheritFrom(const NativeSprite& parent) {
    _stageWidth = parent._stageWidth;
    _stageHeight = parent._stageHeight;
    _scaleFactorX = parent._scaleFactorX;
    _scaleFactorY = parent._scaleFactorY;

    // Written back through the accessors, which apply the new factors.
    setPosition(position());
    setScaleX(scaleX());
    setScaleY(scaleY());
}

} // namespace dorplet
