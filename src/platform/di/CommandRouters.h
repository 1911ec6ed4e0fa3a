#pragma once

#include "platform/di/CommandMapping.h"
#include "platform/di/ContextEventBus.h"

#include <list>

namespace dorplet {

/// Runs a command on every dispatch of a typed signal.
class SignalCommandRouter {
public:
    explicit SignalCommandRouter(Injector& injector) : _injector(injector) {}

    /// A signal that is not mapped in the injector yet becomes a singleton.
    template <class Signal>
    CommandMapping& map() {
        if (!_injector.hasMapping<Signal>())
            _injector.map<Signal>().asSingleton();
        CommandMapping& mapping = _mappings.emplace_back(_injector);
        _injector.getInstance<Signal>().add(&mapping,
                                            [&mapping](const auto&... values) { mapping.execute(values...); });
        return mapping;
    }

private:
    Injector& _injector;
    std::list<CommandMapping> _mappings;
};

/// Runs a command on every event of a type and class that reaches the shared bus.
class EventCommandRouter {
public:
    EventCommandRouter(Injector& injector, ContextEventBus& eventBus) : _injector(injector), _eventBus(eventBus) {}

    template <class EventClass = Event>
    CommandMapping& map(const QString& type) {
        CommandMapping& mapping = _mappings.emplace_back(_injector);
        _eventBus.addEventListener(type, &mapping, [&mapping](const Event& event) {
            if (const auto* matching = dynamic_cast<const EventClass*>(&event))
                mapping.execute(*matching);
        });
        return mapping;
    }

private:
    Injector& _injector;
    ContextEventBus& _eventBus;
    std::list<CommandMapping> _mappings;
};

/// Runs a command on the spot: `runner.map<Command>().execute(values...)`.
class DirectCommandRunner {
public:
    explicit DirectCommandRunner(Injector& injector) : _injector(injector) {}

    template <class Command>
    CommandMapping map() {
        return CommandMapping(_injector, classOf<Command>);
    }

private:
    Injector& _injector;
};

} // namespace dorplet
