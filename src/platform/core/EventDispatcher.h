#pragma once

#include "platform/core/TypedSignal.h"

#include <QString>
#include <map>

namespace dorplet {

/// Something that happened, told apart by its type; subclasses add what came with it.
struct Event {
    explicit Event(QString eventType) : type(std::move(eventType)) {}
    Event(const Event&) = default;
    virtual ~Event() = default;

    QString type;
};

/// One signal per event type, for events that the dispatching class does not know in advance.
class EventDispatcher {
public:
    template <class Owner, class Function>
    void addEventListener(const QString& type, Owner* owner, Function function) {
        _signals[type].add(owner, std::move(function));
    }

    /// Removes one member function of `owner`, or without a member all its listeners for the type.
    template <class Owner, class... Member>
    void removeEventListener(const QString& type, const Owner* owner, Member... member) {
        if (const auto found = _signals.find(type); found != _signals.end())
            found->second.remove(owner, member...);
    }

    void dispatchEvent(const Event& event) {
        if (const auto found = _signals.find(event.type); found != _signals.end())
            found->second.dispatch(event);
    }

private:
    std::map<QString, TypedSignal<Event>> _signals;
};

} // namespace dorplet
