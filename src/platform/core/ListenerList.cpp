/*
 * Keeps listeners in the order they were added and calls them from a copy of the list. A listener
 * leaves by a mark on its shared entry, so a notify that is still walking its copy sees the mark
 * too. The sweep then drops marked entries and those whose owner has expired.
 */
#include "platform/core/ListenerList.h"

#include <algorithm>

namespace dorplet {

void ListenerList::removeAll() {
    // The marks reach the copy of a running notify even when the list itself is being destroyed.
    for (const auto& listener : std::exchange(_listeners, {}))
        listener->removed = true;
}

int ListenerList::numListeners() const {
    return static_cast<int>(std::ranges::count_if(_listeners, &Listener::isLive));
}

bool ListenerList::hasListenerBut(const std::function<bool(const Trackable*)>& isExcepted) const {
    return std::ranges::any_of(
        _listeners, [&](const auto& listener) { return listener->isLive() && !isExcepted(listener->owner); });
}

void ListenerList::insert(Listener listener) {
    sweep();
    const auto isSame = [&](const auto& other) {
        return other->owner == listener.owner && other->identity == listener.identity;
    };
    // Without an identity there is nothing to compare, so the same lambda added twice is called
    // twice.
    if (listener.identity && std::ranges::any_of(_listeners, isSame))
        return;
    _listeners.push_back(std::make_shared<Listener>(std::move(listener)));
}

void ListenerList::notify(const void* values) {
    sweep();
    // A listener may change the list or destroy it, so only the copy is touched from here on.
    for (const auto& listener : std::vector(_listeners)) {
        if (!listener->isLive())
            continue;
        // Marked before the call, so a one-time listener that sets off the same signal again is
        // not called twice.
        listener->removed = listener->once;
        listener->call(values);
    }
}

void ListenerList::removeMatching(const Trackable* owner, const Identity& identity) {
    for (const auto& listener : _listeners) {
        if (listener->owner == owner && (!identity || listener->identity == identity))
            listener->removed = true;
    }
    sweep();
}

void ListenerList::sweep() {
    std::erase_if(_listeners, [](const auto& listener) { return !listener->isLive(); });
}

} // namespace dorplet
