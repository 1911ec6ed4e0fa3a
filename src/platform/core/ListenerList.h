#pragma once

#include "platform/core/Trackable.h"

#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace dorplet {

/// The bookkeeping behind every signal: who listens, in which order, and who has left.
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList() { removeAll(); }

    /// Removes one member function of `owner`.
    template <class Owner, class Member>
    requires std::is_member_function_pointer_v<Member>
    void remove(const Owner* owner, Member member) { removeMatching(owner, identify(member)); }

    /// Removes every listener of `owner`, lambdas included.
    void remove(const Trackable* owner) { removeMatching(owner, std::nullopt); }
    void removeAll();
    int numListeners() const;
    /// Whether one that listens has an owner for which `isExcepted` does not hold.
    bool hasListenerBut(const std::function<bool(const Trackable*)>& isExcepted) const;

protected:
    /// The bytes of a member function pointer; lambdas have none, so each counts as a new listener.
    using Identity = std::optional<std::array<std::byte, 2 * sizeof(void*)>>;

    struct Listener {
        const Trackable* owner = nullptr;
        Trackable::Watch watch;
        Identity identity;
        bool once = false;
        std::function<void(const void* values)> call;
        bool removed = false;

        bool isLive() const { return !removed && !watch.expired(); }
    };

    template <class Function>
    static Identity identify(const Function& function) {
        Identity identity;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof(Identity::value_type));
            std::memcpy(identity.emplace().data(), &function, sizeof function);
        }
        return identity;
    }

    void insert(Listener listener);
    void notify(const void* values);

private:
    void removeMatching(const Trackable* owner, const Identity& identity);
    void sweep();

    std::vector<std::shared_ptr<Listener>> _listeners;
};

} // namespace dorplet
