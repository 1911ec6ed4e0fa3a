/*
 * Lays out the picker's face as a row without a value, whose text shrinks when a choice is too
 * long for it.
 */
#include "view/activities/PickerRenderer.h"

#include "platform/display/GpuImage.h"
#include "platform/display/GpuTextField.h"

namespace dorplet {

PickerRenderer::PickerRenderer(std::shared_ptr<GpuImage> background, const QString& label)
    : ItemRenderer(std::move(background), label, {}) {
    _label.setX(10);
    _label.setWidth(_background.width() - 100);
    _label.setHAlign(HAlign::Left);
    _label.setAutoScale(true);
}

} // namespace dorplet
