#pragma once

#include "platform/core/EventDispatcher.h"

namespace dorplet {

/// The dispatcher that everything in one context shares.
class ContextEventBus final : public EventDispatcher {};

/// The base of a class that announces things on the shared bus.
class EventBusDispatcher {
protected:
    explicit EventBusDispatcher(ContextEventBus& eventBus) : _eventBus(eventBus) {}

    void dispatch(const Event& event) { _eventBus.dispatchEvent(event); }

private:
    ContextEventBus& _eventBus;
};

} // namespace dorplet
