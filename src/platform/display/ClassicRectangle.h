#pragma once

#include "platform/display/FilledRectangle.h"

namespace dorplet {

/// A rectangle of one colour on the classic layer.
class ClassicRectangle : public FilledRectangle {
public:
    ClassicRectangle(const QRectF& rect, QRgb rgb) : FilledRectangle(DisplayKind::Classic, rect, rgb) {}
};

} // namespace dorplet
