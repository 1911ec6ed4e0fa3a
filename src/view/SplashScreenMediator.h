/*
 * Declares the mediator that ties the splash view to navigation: intro() starts a timer, outro()
 * cancels it, and outroComplete() empties the view.
 */
#pragma once

#include "framework/navigation/StateNavigator.h"
#include "framework/view/StateMediator.h"
#include "model/ResolutionModel.h"
#include "platform/tween/TweenEngine.h"
#include "view/SplashScreen.h"

namespace dorplet {

/// Shows the splash for five seconds, then leads on to the intro.
class SplashScreenMediator final : public StateMediator {
public:
    SplashScreenMediator(SplashScreen& view, StateNavigator& navigator, ResolutionModel& resolution)
        : _view(view), _navigator(navigator), _resolution(resolution) {}

    void initialize() override;
    void intro() override;
    void outro() override;
    void outroComplete() override;

private:
    SplashScreen& _view;
    StateNavigator& _navigator;
    ResolutionModel& _resolution;
    // The pending request for the intro, kept so that outro() can kill it before it fires.
    TweenHandle _proceed;
};

} // namespace dorplet
