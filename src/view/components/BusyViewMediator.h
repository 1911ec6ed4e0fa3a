/*
 * Connects the busy signals straight to the view, so that other code can show or hide the
 * animation without knowing the view.
 */
#pragma once

#include "platform/di/MediatorRegistry.h"
#include "signals/SignalBusyHide.h"
#include "signals/SignalBusyShow.h"
#include "view/components/BusyView.h"

namespace dorplet {

class BusyViewMediator final : public ViewMediator {
public:
    BusyViewMediator(BusyView& view, SignalBusyShow& busyShow, SignalBusyHide& busyHide)
        : _view(view), _busyShow(busyShow), _busyHide(busyHide) {}

    void initialize() override {
        // The view itself is registered as the listener, so the mediator takes no part once this
        // is done.
        _busyShow.add(&_view, &BusyView::show);
        _busyHide.add(&_view, &BusyView::hide);
    }

private:
    BusyView& _view;
    SignalBusyShow& _busyShow;
    SignalBusyHide& _busyHide;
};

} // namespace dorplet
