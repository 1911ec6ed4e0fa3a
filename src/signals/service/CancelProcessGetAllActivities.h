#pragma once

#include "platform/core/TypedSignal.h"

namespace dorplet {

/// Ends a catalogue download that has not begun to finalise.
class CancelProcessGetAllActivities final : public TypedSignal<> {};

} // namespace dorplet
