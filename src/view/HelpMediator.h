#pragma once

#include "framework/view/StateMediator.h"
#include "view/HelpView.h"

namespace dorplet {

class ResolutionModel;
class SignalModal;
class StateNavigator;

/// Fades the help overlay in and out while the navigator waits, and tells the screen beneath to fall silent.
class HelpMediator final : public StateMediator {
public:
    HelpMediator(HelpView& view, StateNavigator& navigator, ResolutionModel& resolution, SignalModal& modal);

    void initialize() override;
    void intro() override;
    void outro() override;

private:
    HelpView& _view;
    StateNavigator& _navigator;
    ResolutionModel& _resolution;
    SignalModal& _modal;
};

} // namespace dorplet
