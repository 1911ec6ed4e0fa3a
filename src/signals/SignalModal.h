#pragma once

#include "platform/core/TypedSignal.h"

namespace dorplet {

/// An overlay is opening, and spoken lines should stop.
class SignalModal final : public TypedSignal<> {};

} // namespace dorplet
