/*
 * Centres the given image on the origin and turns recognised taps into onClick.
 */
#include "view/maker/MButton.h"

#include "framework/view/LayoutUtil.h"

namespace dorplet {

MButton::MButton(std::shared_ptr<GpuImage> btnImage) {
    LayoutUtil::pivot(add(std::move(btnImage)));
    _gesture.gestureRecognized.add(this, [this] { onClick.dispatch(this); });
}

} // namespace dorplet
