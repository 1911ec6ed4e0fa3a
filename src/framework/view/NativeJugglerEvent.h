#pragma once

#include "platform/core/EventDispatcher.h"

namespace dorplet {

class TimelineClip;

/// Dispatched on a clip that the `NativeJuggler` has just stepped.
struct NativeJugglerEvent : Event {
    static constexpr auto FIRST_FRAME = "FIRST_FRAME";
    static constexpr auto ENTER_FRAME = "ENTER_FRAME";
    static constexpr auto LAST_FRAME = "LAST_FRAME";

    NativeJugglerEvent(const QString& eventType, TimelineClip& clip) : Event(eventType), movie(clip) {}

    NativeJugglerEvent clone() const { return *this; }

    TimelineClip& movie;
};

} // namespace dorplet
