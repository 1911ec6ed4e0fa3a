/*
 * Displays one page and can be refilled, so that pages can be pooled. populate picks the layout by
 * whether the picture's texture exists, and the content by the index: the requirements become a
 * bullet list, other pages a text. recycle has to run between two fills, because populate neither
 * removes an old list nor blanks the text when it shows a list.
 */
#include "view/maker/activity/MakerActivityStep.h"

#include "app/Settings.h"
#include "framework/assets/TextureAssets.h"
#include "model/activity/IActivityStep.h"
#include "model/ids/FntId.h"
#include "platform/display/GpuTextField.h"
#include "view/maker/activity/BulletList.h"
#include "view/maker/activity/MakerActivityThumb.h"
#include "view/maker/activity/PoolLearningItemRenderer.h"

namespace dorplet {

namespace {

constexpr QRectF TEXT_AREA(0, 10, Settings::ACTIVITY_STEP_WIDTH_WITH_THUMB, Settings::ACTIVITY_STEP_HEIGHT);
constexpr double TEXT_WIDTH_ALONE = Settings::ACTIVITY_STEP_WIDTH_NO_THUMB / 2;
constexpr double ROW_TEXT_WIDTH = 900;
// The picture starts 35 to the right of the text area.
constexpr double THUMB_X = TEXT_AREA.right() + 35;

} // namespace

MakerActivityStep::MakerActivityStep(TextureAssets& gfx, TypedSignal<int>& fullScreenSignal)
    : signal_full_screen(fullScreenSignal), _gfx(gfx),
      _text(emplace<GpuTextField>(TEXT_AREA.width(), TEXT_AREA.height(), QString(), FntId::CALIBRI, 74)),
      _thumb(emplace<MakerActivityThumb>(gfx)), _list(std::make_shared<BulletList>(TEXT_AREA.size())) {
    _text.setPosition(TEXT_AREA.topLeft());
    _text.setHAlign(HAlign::Left);
    _text.setVAlign(VAlign::Top);
    _text.setAutoScale(true);
    _list->setPosition(TEXT_AREA.topLeft());

    _thumb.setVisible(false);
    // Reads the index and the permission at the time of the tap, so this one listener serves each
    // later fill.
    _thumb.onClick.add(this, [this] {
        if (_allowsFullScreen)
            signal_full_screen.dispatch(_index);
    });
}

void MakerActivityStep::populate(int index, const QString& copy, const QString& thumb, bool fullScreen) {
    _index = index;
    _allowsFullScreen = fullScreen;

    // Goes by the loaded texture, so a name without one gets the same wide text layout as an empty
    // name.
    const bool hasThumb = _gfx.hasTexture(thumb);
    if (hasThumb)
        _thumb.populate(thumb);
    _thumb.setVisible(hasThumb);
    // Hidden, it would still count towards the width by which the page is centred.
    _thumb.setX(hasThumb ? THUMB_X : 0);

    _text.setWidth(hasThumb ? TEXT_AREA.width() : TEXT_WIDTH_ALONE);
    if (index == REQUIREMENTS_INDEX)
        populateAsList(copy.split(IActivityStep::LIST_SEPARATOR));
    else
        _text.setText(copy);
}

void MakerActivityStep::populateAsList(QStringList items) {
    // Rows from an earlier fill go back before new ones are taken.
    _list->giveRowsBack();
    PoolLearningItemRenderer::initialize(PoolLearningItemRenderer::USUAL_SIZE, _gfx);

    // Items such as "glue", " " and "paper" leave two rows.
    items.removeIf([](const QString& item) { return item.trimmed().isEmpty(); });
    _list->populate(items, ROW_TEXT_WIDTH);
    addChild(_list);
}

void MakerActivityStep::recycle() {
    _text.setText({});
    _list->giveRowsBack();
    // The shared pointer keeps the list alive off the page for the next use.
    _list->removeFromParent();
}

} // namespace dorplet
