#pragma once

#include "platform/controls/ScrollLayout.h"

namespace dorplet {

/// Pages from left to right, each as wide as the pane, with one item centred at the top of each.
class ColumnTilesLayout final : public ScrollLayout {
public:
    explicit ColumnTilesLayout(double paddingTop = 0) : _paddingTop(paddingTop) {}

    Qt::Orientation orientation() const override { return Qt::Horizontal; }
    double arrange(const Items& items, QSizeF view) const override;

private:
    double _paddingTop;
};

} // namespace dorplet
