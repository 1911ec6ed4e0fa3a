#pragma once

#include "framework/view/StateMediator.h"
#include "view/nav/Nav.h"

namespace dorplet {

class ResolutionModel;
class StateHistory;

/// Shows the navigation layer, and gives its menu a mediator.
class NavMediator final : public StateMediator {
public:
    NavMediator(Nav& view, StateHistory& history, MediatorRegistry& mediators, ResolutionModel& resolution);

    void initialize() override;
    void intro() override;
    void outro() override;

private:
    Nav& _view;
    StateHistory& _history;
    MediatorRegistry& _mediators;
    ResolutionModel& _resolution;
};

} // namespace dorplet
