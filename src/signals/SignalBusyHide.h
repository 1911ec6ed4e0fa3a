#pragma once

#include "platform/core/TypedSignal.h"

namespace dorplet {

/// The activity screen is ready.
class SignalBusyHide final : public TypedSignal<> {};

} // namespace dorplet
