/*
 * Places the spinner and gives it the area to dim as soon as it is initialized, and leaves showing
 * and hiding to others.
 */
#pragma once

#include "framework/view/StateMediator.h"
#include "model/ResolutionModel.h"
#include "view/components/Spinner.h"

namespace dorplet {

class SpinnerMediator final : public StateMediator {
public:
    SpinnerMediator(Spinner& view, ResolutionModel& resolution) : _view(view), _resolution(resolution) {}

    void initialize() override {
        _view.setPosition(_resolution.getActualPosition());
        // The dimmer is a child of the view, so this area counts from the position set just
        // before.
        _view.init(_resolution.getAdjustedActualArea("center", "center", 0));
    }

private:
    Spinner& _view;
    ResolutionModel& _resolution;
};

} // namespace dorplet
