#pragma once

#include "platform/controls/ScrollPane.h"

namespace dorplet {

/// A scrolling list whose rows are borrowed from `PoolLearningItemRenderer`.
class BulletList final : public ScrollPane {
public:
    explicit BulletList(QSizeF size);

    /// Replaces the rows and scrolls to the top. Where `textWidth` would reach beyond the list, the text is narrower.
    void populate(const QStringList& lines, double textWidth);
    void giveRowsBack();
};

} // namespace dorplet
