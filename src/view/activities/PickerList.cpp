/*
 * Stacks a picker's rows and passes their taps on through one signal.
 */
#include "view/activities/PickerList.h"

namespace dorplet {

void PickerList::addItem(std::shared_ptr<GpuImage> background, const QString& label, const QVariant& value) {
    auto& row = emplace<ItemRenderer>(std::move(background), label, value);
    // The row is already a child here, so the first gets 0.
    row.index = numChildren() - 1;
    row.setPosition(10, row.index * (row.height() + 3));
    row.onClick.add(this, [this](const ItemRenderer& tapped) { onSelected.dispatch(tapped); });
}

} // namespace dorplet
