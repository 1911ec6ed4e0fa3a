#pragma once

#include "bench/support/Rig.h"

namespace dorplet {

/// The tour of every screen, given to the shipped program by the display server's pointer. The tour is first walked
/// on virtual time in this process, which notes each touch with the state it came in and the pause before it; the
/// program then gets the same touches with the same pauses, each once it has reached that state.
class ScriptedTour {
public:
    /// Walks the tour here, in a window of its own, to learn its touches.
    ScriptedTour(const Service& service, bool withVideo);

    /// Gives the program every touch, and waits until it is back on the main screen.
    void walk(RealApp& app) const;

private:
    struct Step {
        Journey::Touch touch;
        QString state;
        /// Since the previous touch, or since the state was entered if that came later.
        double pause = 0;
    };

    std::vector<Step> _steps;
    QString _end;
};

} // namespace dorplet
