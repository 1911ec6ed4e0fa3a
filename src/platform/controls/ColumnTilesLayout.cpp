/*
 * Advances by one pane width per item: an item 300 wide on the second 400-wide page lies at 450.
 */
#include "platform/controls/ColumnTilesLayout.h"

namespace dorplet {

double ColumnTilesLayout::arrange(const Items& items, QSizeF view) const {
    double left = 0;
    for (const auto& item : items) {
        item->setPosition(left + (view.width() - item->width()) / 2, _paddingTop);
        left += view.width();
    }
    return left;
}

} // namespace dorplet
