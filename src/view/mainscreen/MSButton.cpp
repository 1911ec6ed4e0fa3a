/*
 * Pivots the given image at the middle of its bottom edge and turns recognised taps into onClick.
 */
#include "view/mainscreen/MSButton.h"

#include "framework/view/LayoutUtil.h"

namespace dorplet {

MSButton::MSButton(std::shared_ptr<GpuImage> image) {
    LayoutUtil::pivot(add(std::move(image)), "bottom", "center");
    _tap.gestureRecognized.add(this, [this] { onClick.dispatch(this); });
}

} // namespace dorplet
