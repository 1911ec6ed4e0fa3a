#pragma once

#include "framework/navigation/StateNavigator.h"
#include "framework/view/StateMediator.h"
#include "model/ResolutionModel.h"
#include "service/ActivityService.h"
#include "signals/service/ProcessGetAllActivitiesFailure.h"
#include "signals/service/ProcessGetAllActivitiesProgress.h"
#include "signals/service/ProcessGetAllActivitiesSuccess.h"
#include "view/mainscreen/FirstTimeDownload.h"

namespace dorplet {

/// Downloads the catalogue, tries again three times by itself before it asks, and then leads on to the main screen. The
/// panel stands for a while before a failure is shown, so that each try is seen to be made.
class FirstTimeDownloadMediator final : public StateMediator {
public:
    FirstTimeDownloadMediator(FirstTimeDownload& view, ActivityService& service, StateNavigator& navigator,
                              ProcessGetAllActivitiesSuccess& success, ProcessGetAllActivitiesFailure& failure,
                              ProcessGetAllActivitiesProgress& progress, ResolutionModel& resolution, TextAssets& txt);

    void initialize() override;
    void intro() override;
    void outro() override;

private:
    /// Begins a series of tries, with the panel standing from now on.
    void begin();
    void download();
    void showProgress(double progress, const QString& phase);
    void succeeded();
    void failed(const QString& message);
    void showFailure(const QString& message);

    FirstTimeDownload& _view;
    ActivityService& _service;
    StateNavigator& _navigator;
    ProcessGetAllActivitiesSuccess& _success;
    ProcessGetAllActivitiesFailure& _failure;
    ProcessGetAllActivitiesProgress& _progress;
    ResolutionModel& _resolution;
    TextAssets& _txt;
    /// Owns every listener and callback from the entry to the exit.
    std::unique_ptr<Trackable> _visit;
    int _failureCount = 0;
    /// When the panel began to stand for the series under way, in milliseconds.
    double _begun = 0;
};

} // namespace dorplet
