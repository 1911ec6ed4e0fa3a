/*
 * Builds a picker row and sends the row itself out when tapped, so that listeners can read its
 * value and label.
 */
#include "view/activities/ItemRenderer.h"

#include "model/ids/FntId.h"
#include "platform/display/GpuImage.h"
#include "platform/display/GpuTextField.h"

namespace dorplet {

// _background is declared before _label and is therefore set first; the label takes its size from
// it.
ItemRenderer::ItemRenderer(std::shared_ptr<GpuImage> background, const QString& label, QVariant choice)
    : value(std::move(choice)), _background(add(std::move(background))),
      _label(emplace<GpuTextField>(_background.width() - 20, _background.height(), label, FntId::CALIBRI_BOLD, 55)) {
    _label.setX(20);
    _tap.gestureRecognized.add(this, [this] { onClick.dispatch(*this); });
}

QString ItemRenderer::label() const {
    return _label.text();
}

void ItemRenderer::setLabel(const QString& label) {
    _label.setText(label);
}

} // namespace dorplet
