#pragma once

#include "platform/display/FilledRectangle.h"

namespace dorplet {

/// A rectangle of one colour on the GPU layer.
class GpuQuad : public FilledRectangle {
public:
    GpuQuad(double width, double height, QRgb rgb = 0xFFFFFF)
        : FilledRectangle(DisplayKind::Gpu, {0, 0, width, height}, rgb) {}
};

} // namespace dorplet
