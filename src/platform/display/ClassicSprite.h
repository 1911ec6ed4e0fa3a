#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace dorplet {

/// The plain container of the classic layer.
class ClassicSprite : public DisplayObjectContainer {
public:
    ClassicSprite() : DisplayObjectContainer(DisplayKind::Classic) {}
};

} // namespace dorplet
