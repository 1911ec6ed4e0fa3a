#pragma once

#include "platform/display/TimelineClip.h"

namespace dorplet {

/// The timeline clips that the generator screens play over their scenery.
struct NativeAnimations {
    static constexpr auto LOCATION = "NativeAnimationLocation";
    static constexpr auto CUCKOO = "NativeAnimationCuckoo";
    static constexpr auto MUD_SPLAT = "NativeAnimationMudSplat";
    static constexpr auto BARBER = "NativeAnimationBarber";
    static constexpr auto COG_CHAIN = "NativeAnimationCogChain";

    /// Makes a clip of the library, with the frame scripts of the clips nested in it.
    static std::shared_ptr<TimelineClip> make(const QString& name);
};

} // namespace dorplet
