#pragma once

#include "platform/display/GpuSprite.h"

namespace dorplet {

/// The top of the GPU layer. Its size defines the stage units, which are stretched over the viewport.
class GpuStage final : public GpuSprite {
public:
    explicit GpuStage(QSizeF size) : _size(size) {}

    double stageWidth() const { return _size.width(); }
    double stageHeight() const { return _size.height(); }
    void setStageSize(double width, double height) { _size = {width, height}; }

    const GpuStage* gpuStage() const override { return this; }
    bool isOnStage() const override { return true; }

private:
    QSizeF _size;
};

} // namespace dorplet
