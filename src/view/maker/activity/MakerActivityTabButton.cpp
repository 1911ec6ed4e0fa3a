/*
 * Draws a tab as a background picture with a label on top, and swaps the picture and the label
 * colour together when the selection changes. Both looks are stored at construction, and
 * setSelected picks between them. A tap is only reported through onClick: the tab doesn't select
 * itself, so a listener has to call setSelected.
 */
#include "view/maker/activity/MakerActivityTabButton.h"

#include "framework/assets/TextureAssets.h"
#include "model/ids/FntId.h"
#include "platform/display/GpuImage.h"
#include "platform/display/GpuTextField.h"

namespace dorplet {

// The label's width comes from the background, which is built from _selected, so the order of the
// members in the class matters. A 400 wide picture and an offset of 50 give a 300 wide label.
MakerActivityTabButton::MakerActivityTabButton(TextureAssets& gfx, const QString& selectedId,
                                               const QString& deselectedId, const QString& label, QRgb selectedColor,
                                               QRgb deselectedColor, double labelOffsetX)
    : _selected{gfx.getTexture(selectedId), selectedColor}, _deselected{gfx.getTexture(deselectedId), deselectedColor},
      _background(emplace<GpuImage>(_selected.texture)),
      _tf(emplace<GpuTextField>(_background.width() - 2 * labelOffsetX, 110, label, FntId::DORPLET, 100, selectedColor,
                                true)) {
    _tf.setPosition(labelOffsetX, 40);
    _tf.setVAlign(VAlign::Top);
    _tf.setAutoScale(true);
    setScale(0.93);

    _tap.gestureRecognized.add(this, [this] { onClick.dispatch(*this); });
    // Repeats the look for the stored state, so a restore doesn't change the selection.
    for (const QString& id : {selectedId, deselectedId})
        gfx.autoRestoreCallback(id, guarded(this, [this] { setSelected(_isSelected); }));
}

void MakerActivityTabButton::setSelected(bool selected) {
    _isSelected = selected;
    const Look& look = selected ? _selected : _deselected;
    _background.setTexture(look.texture);
    _background.readjustSize();
    _tf.setColor(look.labelColor);
}

QString MakerActivityTabButton::label() const {
    return _tf.text();
}

void MakerActivityTabButton::setLabel(const QString& label) {
    _tf.setText(label);
}

void MakerActivityTabButton::updateLabelPosition(double margin, double x) {
    _tf.setWidth(_background.width() - margin);
    _tf.setX(x);
}

} // namespace dorplet
