#pragma once

#include "platform/display/GpuDisplay.h"
#include "platform/display/TimelineClip.h"

namespace dorplet {

/// The animation that covers the wait for an activity, and stops taps meanwhile. The sprite itself stays empty: its
/// clip goes straight onto the classic overlay, above everything there.
class BusyView final : public ClassicSprite {
public:
    explicit BusyView(GpuDisplay& gpu);

    void show();
    void hide();

private:
    ClassicOverlay& _overlay;
    std::shared_ptr<TimelineClip> _clip;
};

} // namespace dorplet
