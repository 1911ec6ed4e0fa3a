#pragma once

#include "platform/display/GpuSprite.h"
#include "platform/display/GpuStage.h"

namespace dorplet {

/// The base of the screens on the GPU layer. A view names the asset stores it needs in its constructor.
class StateView : public GpuSprite {
public:
    /// The size of the GPU stage; 0 while the view is not on it.
    double stageWidth() const { return gpuStage() ? gpuStage()->stageWidth() : 0; }
    double stageHeight() const { return gpuStage() ? gpuStage()->stageHeight() : 0; }
};

} // namespace dorplet
