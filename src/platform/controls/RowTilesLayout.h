#pragma once

#include "platform/controls/ScrollLayout.h"

#include <QMarginsF>

namespace dorplet {

/// A grid of equal cells the size of the largest item, filled row by row. It has as many columns as fit, and is centred
/// between the paddings.
class RowTilesLayout final : public ScrollLayout {
public:
    RowTilesLayout(double horizontalGap, double verticalGap, const QMarginsF& padding)
        : _gap(horizontalGap, verticalGap), _padding(padding) {}

    double arrange(const Items& items, QSizeF view) const override;

private:
    QSizeF _gap;
    QMarginsF _padding;
};

} // namespace dorplet
