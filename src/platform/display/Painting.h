#pragma once

#include "platform/display/DrawItem.h"

class QPainter;

namespace dorplet {

/// Paints what falls in `region` of the items, be the painter's device an OpenGL window, a raster window or a bitmap.
void paintItems(QPainter& painter, const DrawItems& items, const QRect& region);
/// The same into a bitmap's pixels, with the work shared among the processor's cores.
void paintItems(QImage& target, const DrawItems& items, const std::vector<QRect>& region);

} // namespace dorplet
