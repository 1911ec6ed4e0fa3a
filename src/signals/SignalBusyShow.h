#pragma once

#include "platform/core/TypedSignal.h"

namespace dorplet {

/// The browser has begun to open an activity.
class SignalBusyShow final : public TypedSignal<> {};

} // namespace dorplet
