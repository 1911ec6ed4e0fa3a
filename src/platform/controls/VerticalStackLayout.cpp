/*
 * Subtracts the gap after the last item: heights 50 and 30 with gap 10 return 90.
 */
#include "platform/controls/VerticalStackLayout.h"

namespace dorplet {

double VerticalStackLayout::arrange(const Items& items, QSizeF) const {
    double top = 0;
    for (const auto& item : items) {
        item->setPosition(0, top);
        top += item->height() + _gap;
    }
    return items.empty() ? 0 : top - _gap;
}

} // namespace dorplet
