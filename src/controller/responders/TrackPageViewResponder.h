#pragma once

#include "framework/logging/Log.h"
#include "framework/navigation/Responders.h"
#include "framework/tracking/ITracker.h"

namespace dorplet {

/// Reports every new state to analytics as a screen view.
class TrackPageViewResponder final : public UpdateResponder {
public:
    explicit TrackPageViewResponder(ITracker& tracker) : _tracker(tracker) {}

    void updateState(const NavState&, const NavState& full) override {
        if (full.equals("/"))
            return;
        log.debug("Tracking: " + full.path());
        _tracker.view(full.path());
    }

private:
    ITracker& _tracker;
};

} // namespace dorplet
