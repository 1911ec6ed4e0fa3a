#pragma once

#include "platform/display/ClassicSprite.h"

namespace dorplet {

/// The top of the classic layer, which lies over the GPU layer and shares its stage units.
class ClassicOverlay final : public ClassicSprite {
public:
    explicit ClassicOverlay(const GpuStage& stage) : _stage(stage) {}

    const GpuStage* gpuStage() const override { return &_stage; }
    bool isOnStage() const override { return true; }

private:
    const GpuStage& _stage;
};

} // namespace dorplet
