/*
 * Builds and animates the activity browser: a backdrop with a header band, a close button, a
 * scrolling grid and two pickers. init() has to run first, since it stores the area and creates
 * the grid and the message that populate() uses. A choice in a picker updates the kept location or
 * duration and sends the whole filter out; the mediator answers by calling populate() with the
 * matching activities. Taps on tiles and on the close button leave as signals too.
 */
#include "view/activities/AllActivities.h"

#include "app/Settings.h"
#include "framework/assets/TextAssets.h"
#include "framework/assets/TextureAssets.h"
#include "model/activity/ActivityDuration.h"
#include "model/ids/FntId.h"
#include "model/ids/GfxId.h"
#include "model/ids/LocId.h"
#include "platform/controls/RowTilesLayout.h"
#include "platform/controls/ScrollPane.h"
#include "platform/display/GpuImage.h"
#include "platform/display/GpuQuad.h"
#include "platform/display/GpuTextField.h"
#include "platform/tween/TweenEngine.h"
#include "view/activities/ActivityItemView.h"
#include "view/maker/MButton.h"

namespace dorplet {

namespace {

constexpr double PICKER_SCALE = 1.2;
constexpr double HEADER_HEIGHT = 220 * PICKER_SCALE;
// This is 300, which leaves 36 free under the header's lower edge at 264.
constexpr double GRID_Y = 250 * PICKER_SCALE;
constexpr double GAP = 30;

} // namespace

void AllActivities::init(const QRectF& area, double showY) {
    _area = area;
    _showY = showY;
    // Later children lie over earlier ones, so the backdrop goes first and the pickers last, where
    // their open lists cover the grid.
    addBackdrop();
    addCloseButton();
    addGrid();
    addPickers();
}

void AllActivities::populate(const ActivityList& activities) {
    // The list is replaced as a whole, so tiles of the previous filter do not stay behind.
    _grid->removeAllItems();
    _noResults->setVisible(activities.empty());

    // Two tiles, the gap between them and both side margins have to fit in a row. An area 1000
    // wide on a stage of 1500 gives a gap of 20 and tiles of 500 - 30 - 20 = 450, which leaves 20
    // to spare.
    const double tileWidth = _area.width() / 2 - GAP - columnGap();
    for (const IActivity* activity : activities) {
        const auto tile = std::make_shared<ActivityItemView>(_gfx, activity->id(), activity->title(), activity->icon(),
                                                             activity->location(), activity->duration());
        tile->setScale(tileWidth / tile->width());
        tile->onItemSelected.add(this,
                                 [this](const ActivityItemView& tapped) { onActivitySelected.dispatch(tapped.id()); });
        _grid->addItem(tile);
    }
    // New results start at the top, wherever the previous list was scrolled to.
    _grid->setScrollPosition(0);
}

void AllActivities::intro(Callback complete) {
    // Stops a running outro, which would pull y the other way.
    TweenEngine::killTweensOf(*this);
    setTouchable(true);
    setAlpha(0);
    setY(_area.top() - _area.height() - 360);
    TweenEngine::to(*this, Settings::DURATION_FADE, {.alpha = 1});
    TweenEngine::to(*this, Settings::DURATION_BOUNCE,
                    {.y = _showY, .delay = 0.3, .ease = Ease::ElasticOut, .onComplete = std::move(complete)});
}

void AllActivities::outro(Callback complete) {
    TweenEngine::killTweensOf(*this);
    // Taps are shut off while the view falls; intro() turns them on again.
    setTouchable(false);
    TweenEngine::to(*this, 0.3, {.y = _area.bottom() + 100, .onComplete = std::move(complete)});
}

// Narrows the gap in proportion to the visible part of the stage: 30 at full width, 20 at two
// thirds of it.
double AllActivities::columnGap() const {
    return GAP * _area.width() / stageWidth();
}

void AllActivities::addBackdrop() {
    emplace<GpuImage>(GpuTexture::fromColor(_area.width(), _area.height(), 0x00000000));
    emplace<GpuQuad>(stageWidth(), HEADER_HEIGHT, 0x8EC7ED);
    emplace<GpuQuad>(stageWidth(), stageHeight(), 0xFFE036).setY(HEADER_HEIGHT);

    GpuImage& shadow = add(_gfx.image(GfxId::AA_HEADER_SHADOW));
    shadow.setY(HEADER_HEIGHT);
    shadow.setWidth(_area.width());
}

void AllActivities::addCloseButton() {
    auto& close = emplace<MButton>(_gfx.image(GfxId::PHOTO_BTN_CLOSE_NEW));
    // The scale comes first because the position below is worked out from the button's size.
    close.setScale(0.8);
    close.setPosition(_area.right() - 20 - close.width() / 2, _area.top() + 40 + close.height() / 2);
    close.onClick.add(this, [this] { onCloseClicked.dispatch(); });
}

void AllActivities::addGrid() {
    _grid = &emplace<ScrollPane>(QSizeF(_area.width(), _area.height() - GRID_Y),
                                 std::make_unique<RowTilesLayout>(columnGap(), GAP, QMarginsF(GAP, 0, GAP, 10)));
    _grid->setY(GRID_Y);

    _noResults = &emplace<GpuTextField>(_area.width(), _area.height(), _txt.text(LocId::TXT_NO_RESULTS), FntId::DORPLET,
                                        150, 0xCEB72B);
    // The message lies over the grid, so it must not take touches meant for what is beneath.
    _noResults->setTouchable(false);
    _noResults->setVisible(false);
}

void AllActivities::addPickers() {
    PickerBase& where =
        addPicker(LocId::PICKER_WHERE, GfxId::AA_PICKER_WHERE_BG_DEFAULT, GfxId::AA_PICKER_WHERE_BG_OPEN,
                  {{_txt.text(LocId::PICKER_WHERE_INDOOR), ActivityLocation::INDOOR},
                   {_txt.text(LocId::PICKER_WHERE_OUTDOOR), ActivityLocation::OUTDOOR},
                   {_txt.text(LocId::PICKER_WHERE_ANY), ActivityLocation::ANY}});
    where.setX(40);
    where.onSelected.add(this, [this](const PickerBase&, const ItemRenderer& row) {
        // Each picker changes only its own part of the filter; the other part keeps its last
        // value.
        _location = row.value.toString();
        announceFilter();
    });

    PickerBase& howLong =
        addPicker(LocId::PICKER_HOW_LONG, GfxId::AA_PICKER_HOW_LONG_BG_DEFAULT, GfxId::AA_PICKER_HOW_LONG_BG_OPEN,
                  {{_txt.text(LocId::PICKER_TIME_ANY), 0},
                   {_txt.text(LocId::PICKER_TIME_1), ActivityDuration::SHORT},
                   {_txt.text(LocId::PICKER_TIME_2), ActivityDuration::MEDIUM},
                   {_txt.text(LocId::PICKER_TIME_3), ActivityDuration::LONG}});
    // Starts 80 before the first picker's right edge: at a width of 600 that is 40 + 600 - 80 =
    // 560.
    howLong.setX(where.x() + where.width() - 80);
    howLong.onSelected.add(this, [this](const PickerBase&, const ItemRenderer& row) {
        _duration = row.value.toInt();
        announceFilter();
    });
}

PickerBase& AllActivities::addPicker(const QString& titleId, const QString& defaultBackground,
                                     const QString& openBackground, const std::vector<PickerBase::Row>& rows) {
    auto& picker = emplace<PickerBase>(_gfx, _txt.text(LocId::PICKER_LABEL));
    // Both pickers share the selector and row images; their backgrounds are what differs.
    picker.init(
        {defaultBackground, openBackground, GfxId::AA_PICKER_WHERE_SELECTOR, GfxId::AA_PICKER_WHERE_ITEM_BG, 225}, rows,
        _txt.text(titleId));
    picker.setY(20);
    picker.setScale(PICKER_SCALE);
    return picker;
}

// No picker sets the type, so it is sent as a fixed value.
void AllActivities::announceFilter() {
    onFilterClicked.dispatch(_location, _duration, "all");
}

} // namespace dorplet
