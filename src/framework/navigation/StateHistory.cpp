/*
 * Follows the navigator's state changes and keeps a trail from which `back` requests the state
 * before the current one.
 */
#include "framework/navigation/StateHistory.h"

namespace dorplet {

namespace {
constexpr std::size_t MOST_STATES = 100;
}

StateHistory::StateHistory(StateNavigator& navigator) : _navigator(navigator) {
    navigator.addEventListener(StateNavigator::STATE_CHANGED, this, &StateHistory::record);
}

void StateHistory::back() {
    const NavState previous = getPreviousState();
    if (previous.equals("/"))
        return;
    _isGoingBack = true;
    _navigator.request(previous);
}

void StateHistory::record() {
    const NavState current = _navigator.currentState();
    // The flag is cleared on every change, so a `back` that ended elsewhere does not affect later
    // ones.
    const bool wentBack = std::exchange(_isGoingBack, false) && current == getPreviousState();
    // Going back from [B, A] drops B; A is then already in front and is not added twice.
    if (!_states.empty() && (wentBack || _navigator.isDynamic(_states.front())))
        _states.pop_front();

    if (_states.empty() || _states.front() != current)
        _states.push_front(current);
    if (_states.size() > MOST_STATES)
        _states.pop_back();
}

} // namespace dorplet
