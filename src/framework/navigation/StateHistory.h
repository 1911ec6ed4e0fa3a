#pragma once

#include "framework/navigation/StateNavigator.h"

#include <deque>

namespace dorplet {

/// The last hundred states, newest first. An overlay is in it only while it is open.
class StateHistory final : public Trackable {
public:
    explicit StateHistory(StateNavigator& navigator);

    /// The state before the current one; "/" when there is none.
    NavState getPreviousState() const { return _states.size() > 1 ? _states[1] : NavState(); }
    /// Requests the previous state, if there is one other than "/". The state it leaves is forgotten.
    void back();

private:
    void record();

    StateNavigator& _navigator;
    std::deque<NavState> _states;
    bool _isGoingBack = false;
};

} // namespace dorplet
