#pragma once

#include "platform/display/GpuFrameClip.h"

namespace dorplet {

/// Advances the frame clips it is given. It does not own them: a clip that is destroyed just leaves.
class GpuJuggler {
public:
    /// Adding a clip twice is adding it once.
    void add(GpuFrameClip& clip) { _advanced.add(&clip, &GpuFrameClip::advanceTime); }
    void remove(const GpuFrameClip& clip) { _advanced.remove(&clip); }
    int numClips() const { return _advanced.numListeners(); }

    void advanceTime(double seconds) { _advanced.dispatch(seconds); }

private:
    TypedSignal<double> _advanced;
};

} // namespace dorplet
