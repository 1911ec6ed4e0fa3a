/*
 * Stacks two centred images, the down image first because its member is declared first, and passes
 * a recognized tap on as onClick with the button itself.
 */
#include "view/maker/StateButton.h"

#include "framework/view/LayoutUtil.h"

namespace dorplet {

StateButton::StateButton(std::shared_ptr<GpuImage> btnUpImage, std::shared_ptr<GpuImage> btnDownImage)
    : _btnDownImage(add(std::move(btnDownImage))), _btnUpImage(add(std::move(btnUpImage))) {
    LayoutUtil::pivot(_btnDownImage);
    LayoutUtil::pivot(_btnUpImage);
    _gesture.gestureRecognized.add(this, [this] { onClick.dispatch(this); });
}

} // namespace dorplet
