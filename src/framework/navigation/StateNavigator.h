#pragma once

#include "framework/navigation/Responders.h"
#include "platform/core/EventDispatcher.h"

#include <list>
#include <optional>

namespace dorplet {

/// The paths that a group of responders serves.
struct StateRoute {
    std::vector<NavState> paths;
    /// An overlay: shown above the current state, which stays.
    bool isDynamic = false;
};

/// Moves the app between states. A request is validated; then the responders that are no longer needed leave, those
/// that remain or arrive are updated, and the new ones enter.
///
/// The newest request wins: it replaces one that is still being validated, and waits for a running transition to end.
class StateNavigator final : public Trackable, public EventDispatcher {
public:
    static constexpr auto STATE_CHANGED = "STATE_CHANGED";
    static constexpr auto TRANSITION_FINISHED = "TRANSITION_FINISHED";
    /// The segment between a state and the overlay above it.
    static constexpr auto DYNAMIC = "@overlay";

    /// Registers a responder that `provide` makes, initialised, when it is first needed.
    template <class ResponderClass>
    void add(std::shared_ptr<const StateRoute> route, std::function<Responder&()> provide) {
        _entries.push_back({std::move(route), std::move(provide),
                            std::is_base_of_v<ValidationResponder, ResponderClass>,
                            std::is_base_of_v<AsyncValidationResponder, ResponderClass>});
    }

    /// A request for exactly `from` becomes one for `to`.
    void registerRedirect(const NavState& from, const NavState& to) { _redirects[from.path()] = to; }

    /// Enters the default state without validating it.
    void start(const NavState& defaultState);
    void request(const NavState& state);
    /// A null path is ignored.
    void request(const QString& path);
    void request(const char* path) { request(QString(path)); }
    /// Closes the overlay, if one is open.
    void removeDynamic();

    NavState currentState() const { return _current; }
    bool isDynamic(const NavState& state) const { return getStateWithoutDynamic(state) != state; }
    NavState getStateWithoutDynamic(const NavState& state) const;
    /// Whether a request is being validated or a transition is running.
    bool isBusy() const { return _validation || _isInTransition; }

private:
    struct Entry {
        std::shared_ptr<const StateRoute> route;
        std::function<Responder&()> provide;
        bool validates = false;
        bool validatesAsync = false;
        bool isShown = false;
    };

    struct Match {
        Entry* entry;
        NavState truncated;
    };

    bool isOverlayPath(const NavState& state) const;
    NavState resolve(NavState state) const;
    std::vector<Match> matching(const NavState& full);

    void validate(const NavState& full);
    void decide(const NavState& full, const std::vector<Match>& validators);
    void grant(const NavState& full);
    void enter();
    void finishTransition();
    void takeWaitingRequest();

    std::list<Entry> _entries;
    std::map<QString, NavState> _redirects;
    NavState _current;
    /// Owns the callbacks of the validation under way; dropping it abandons that validation.
    std::unique_ptr<Trackable> _validation;
    bool _isInTransition = false;
    std::optional<NavState> _waiting;
};

} // namespace dorplet
