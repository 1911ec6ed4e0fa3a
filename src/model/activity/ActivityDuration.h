#pragma once

namespace dorplet {

/// In minutes.
struct ActivityDuration {
    static constexpr int SHORT = 10;
    static constexpr int MEDIUM = 20;
    static constexpr int LONG = 30;

    /// The length of a choice on the how-long screen.
    static constexpr int fromIndex(int index) { return index == 0 ? SHORT : index == 1 ? MEDIUM : LONG; }
};

} // namespace dorplet
