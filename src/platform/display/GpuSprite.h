#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace dorplet {

/// The plain container of the GPU layer.
class GpuSprite : public DisplayObjectContainer {
public:
    GpuSprite() : DisplayObjectContainer(DisplayKind::Gpu) {}
};

} // namespace dorplet
