/*
 * Builds the background's picture as soon as the mediator is initialised, after the base class has
 * had its turn.
 */
#pragma once

#include "framework/view/StateMediator.h"
#include "view/Background.h"

namespace dorplet {

class BackgroundMediator final : public StateMediator {
public:
    explicit BackgroundMediator(Background& view) : _view(view) {}

    void initialize() override {
        StateMediator::initialize();
        _view.init();
    }

private:
    Background& _view;
};

} // namespace dorplet
