#pragma once

#include "framework/view/NativeSprite.h"

namespace dorplet {

/// The classic layer over the GPU display on which the screens play their timeline clips.
class NativeOverlay final : public NativeSprite {
public:
    NativeOverlay(const QRectF& gpuViewport, double gpuStageWidth, double gpuStageHeight) {
        _scaleFactorX = gpuStageWidth / gpuViewport.width();
        _scaleFactorY = gpuStageHeight / gpuViewport.height();
        _stageWidth = gpuStageWidth;
        _stageHeight = gpuStageHeight;
    }
};

} // namespace dorplet
