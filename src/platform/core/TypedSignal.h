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
        listen(owner, std::move(function), false);
    }

    template <class Owner, class Function>
    void addOnce(Owner* owner, Function function) {
        listen(owner, std::move(function), true);
    }

    void dispatch(const Values&... values) {
        const Payload payload(values...);
        notify(&payload);
    }

private:
    using Payload = std::tuple<const Values&...>;

    template <class Owner, class Function>
    void listen(Owner* owner, Function function, bool once) {
        const Identity identity = identify(function);
        auto call = [listener = guarded(owner, std::move(function))](const void* payload) mutable {
            std::apply(listener, *static_cast<const Payload*>(payload));
        };
        insert({owner, owner->watch(), identity, once, std::move(call)});
    }
};

/// The type of the device's signals. All their listeners rank alike, so they too are called in the order of adding.
template <class... Values>
using PriorityTypedSignal = TypedSignal<Values...>;

} // namespace dorplet
