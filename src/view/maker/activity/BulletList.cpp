/*
 * Fills a scroll pane with one pooled row per line, after returning the rows of the previous list
 * to the pool.
 */
#include "view/maker/activity/BulletList.h"

#include "platform/controls/VerticalStackLayout.h"
#include "view/maker/activity/PoolLearningItemRenderer.h"

namespace dorplet {

BulletList::BulletList(QSizeF size) : ScrollPane(size, std::make_unique<VerticalStackLayout>(20)) {}

void BulletList::populate(const QStringList& lines, double textWidth) {
    giveRowsBack();
    for (const QString& line : lines) {
        const auto row = PoolLearningItemRenderer::getItem();
        // In a box 600 wide with an indent of 80, a requested width of 700 becomes 520.
        row->populate(line, std::min(textWidth, box().width() - row->indent()));
        addItem(row);
    }
    readjustLayout();
    setScrollPosition(0);
}

void BulletList::giveRowsBack() {
    while (!items().empty()) {
        // The cast is not checked at run time, so the list may hold only LearningItemRenderer
        // rows.
        const auto row = std::static_pointer_cast<LearningItemRenderer>(removeItem(*items().back()));
        PoolLearningItemRenderer::disposeSprite(row);
    }
}

} // namespace dorplet
