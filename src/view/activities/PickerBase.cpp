/*
 * Assembles a drop-down from a two-state background, a heading, a hidden list and a selector that
 * shows the present choice. init() must come before any tap, because toggle() and choose() use the
 * parts it creates.
 */
#include "view/activities/PickerBase.h"

#include "framework/assets/TextureAssets.h"
#include "model/ids/FntId.h"
#include "platform/display/GpuTextField.h"
#include "view/activities/PickerBgSprite.h"
#include "view/activities/PickerList.h"
#include "view/activities/PickerRenderer.h"

namespace dorplet {

void PickerBase::init(const Skin& skin, const std::vector<Row>& rows, const QString& title) {
    _background = &emplace<PickerBgSprite>(_gfx, skin.defaultBackground, skin.openBackground);

    const QSizeF size = _background->getSize();
    auto& heading = emplace<GpuTextField>(size.width(), size.height(), title, FntId::DORPLET, 60, 0x000000, true);
    heading.setX(10);
    heading.setHAlign(HAlign::Left);
    heading.setVAlign(VAlign::Top);

    _list = &emplace<PickerList>();
    for (const Row& row : rows)
        _list->addItem(_gfx.image(skin.rowBackground), row.label, row.value);
    _list->setY(skin.listY);
    _list->setVisible(false);
    _list->onSelected.add(this, &PickerBase::choose);

    _selector = &_background->emplace<PickerRenderer>(_gfx.image(skin.selector), _defaultLabel);
    _selector->setPosition(8, 80);
    _selector->onClick.add(this, &PickerBase::toggle);
    _tap.gestureRecognized.add(this, &PickerBase::toggle);
}

void PickerBase::toggle() {
    _isOpen = !_isOpen;
    // The list and the background both follow _isOpen, so they change together here.
    _list->setVisible(_isOpen);
    if (_isOpen)
        _background->open();
    else
        _background->close();
}

void PickerBase::choose(const ItemRenderer& row) {
    _selector->setLabel(row.label());
    // Listeners hear of the choice before the list closes.
    onSelected.dispatch(*this, row);
    // A row can be tapped only while the list shows, so toggling here means closing.
    toggle();
}

} // namespace dorplet
