#pragma once

#include "platform/core/ListenerList.h"

namespace dorplet {

/// Calls its listeners, in the order they were added, before `dispatch` returns.
///
/// A listener is an owner with one of its member functions, or with a lambda; it may leave out trailing values.
/// Adding the same owner and member twice gives one listener. One added during a dispatch waits for the next; one
/// removed during a dispatch is not called.
template <class... Values>
class TypedSignal : public ListenerList {
public:
    template <class Owner, class Function>
    void add(Owner* owner, Function function) {
        listen(owner, std::move(function), false, 0);
    }

    template <class Owner, class Function>
    void addOnce(Owner* owner, Function function) {
        listen(owner, std::move(function), true, 0);
    }

    void dispatch(const Values&... values) {
        const Payload payload(values...);
        notify(&payload);
    }

protected:
    template <class Owner, class Function>
    void listen(Owner* owner, Function function, bool once, int priority) {
        const Identity identity = identify(function);
        auto call = [listener = guarded(owner, std::move(function))](const void* payload) mutable {
            std::apply(listener, *static_cast<const Payload*>(payload));
        };
        insert({owner, owner->watch(), identity, once, priority, std::move(call)});
    }

private:
    using Payload = std::tuple<const Values&...>;
};

/// A signal whose listeners may ask to be called ahead of the others.
template <class... Values>
class PriorityTypedSignal : public TypedSignal<Values...> {
public:
    template <class Owner, class Function>
    void addWithPriority(Owner* owner, Function function, int priority) {
        this->listen(owner, std::move(function), false, priority);
    }
};

} // namespace dorplet
