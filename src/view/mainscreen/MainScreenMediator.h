/*
 * Declares the mediator between the home screen and the navigator. The handlers for the view's two
 * requests are attached in intro() and taken off in outro(), so the two have to stay paired.
 */
#pragma once

#include "framework/device/AppDescriptorModel.h"
#include "framework/navigation/StateNavigator.h"
#include "framework/view/StateMediator.h"
#include "model/ResolutionModel.h"
#include "model/StateModel.h"
#include "signals/view/MakerScreenIntroSignal.h"
#include "view/mainscreen/MainScreen.h"

namespace dorplet {

/// Leads from the main screen to the browser and to the generator.
class MainScreenMediator final : public StateMediator {
public:
    MainScreenMediator(MainScreen& view, StateNavigator& navigator, StateModel& stateModel, ResolutionModel& resolution,
                       AppDescriptorModel& descriptor, MakerScreenIntroSignal& makerScreenIntro);

    void initialize() override;
    // Relies on initialize() having built the view, whose banner and entry timeline it sets going.
    void intro() override;
    void outro() override;

private:
    void openBrowser();
    void openGenerator();

    // These references are not owned, so what they refer to has to outlive the mediator.
    MainScreen& _view;
    StateNavigator& _navigator;
    StateModel& _stateModel;
    ResolutionModel& _resolution;
    AppDescriptorModel& _descriptor;
    MakerScreenIntroSignal& _makerScreenIntro;
};

} // namespace dorplet
