#pragma once

#include "framework/view/StateView.h"
#include "model/activity/ActivityLocation.h"
#include "model/activity/IActivity.h"
#include "view/activities/PickerBase.h"

namespace dorplet {

class ScrollPane;
class TextAssets;

/// The browser: a scrolling grid of activities, two to a row, under pickers for where and how long.
class AllActivities final : public StateView {
public:
    AllActivities(TextureAssets& gfx, TextAssets& txt) : _gfx(gfx), _txt(txt) {}

    /// `area` is the visible area from the view's origin on, and `showY` the view's y while it shows.
    void init(const QRectF& area, double showY);
    void populate(const ActivityList& activities);

    /// Drops in from above.
    void intro(Callback complete);
    /// Falls out below.
    void outro(Callback complete);

    TypedSignal<> onCloseClicked;
    /// The whole filter: location, minutes (0 for any) and type.
    TypedSignal<QString, int, QString> onFilterClicked;
    /// Carries the activity's id.
    TypedSignal<QString> onActivitySelected;

private:
    double columnGap() const;
    void addBackdrop();
    void addCloseButton();
    void addGrid();
    void addPickers();
    PickerBase& addPicker(const QString& titleId, const QString& defaultBackground, const QString& openBackground,
                          const std::vector<PickerBase::Row>& rows);
    void announceFilter();

    TextureAssets& _gfx;
    TextAssets& _txt;
    QRectF _area;
    double _showY = 0;
    ScrollPane* _grid = nullptr;
    GpuTextField* _noResults = nullptr;
    QString _location = ActivityLocation::ANY;
    int _duration = 0;
};

} // namespace dorplet
