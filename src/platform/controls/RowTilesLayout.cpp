/*
 * Measures all items before placing any, since the largest width and height decide the cell and
 * thus the columns.
 */
#include "platform/controls/RowTilesLayout.h"

namespace dorplet {

double RowTilesLayout::arrange(const Items& items, QSizeF view) const {
    QSizeF cell(1, 1);
    for (const auto& item : items)
        cell = cell.expandedTo(item->bounds().size());

    const QSizeF step = cell + _gap;
    // One gap is added because the last column needs none: 330 between the paddings, with cells of
    // 90 and gaps of 15, gives 345 / 105, so 3 columns.
    const double room = view.shrunkBy(_padding).width() + _gap.width();
    const int columns = std::max(1, static_cast<int>(room / step.width()));
    const double left = _padding.left() + (room - columns * step.width()) / 2;

    double bottom = _padding.top();
    for (int index = 0; const auto& item : items) {
        const auto [row, column] = std::div(index++, columns);
        item->setPosition(left + column * step.width(), _padding.top() + row * step.height());
        bottom = item->y() + cell.height();
    }
    return bottom + _padding.bottom();
}

} // namespace dorplet
