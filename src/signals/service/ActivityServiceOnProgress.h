#pragma once

#include "platform/core/TypedSignal.h"
#include "platform/download/QueueLoadStats.h"

namespace dorplet {

/// Carries the combined progress of the service's running calls.
class ActivityServiceOnProgress final : public TypedSignal<QueueLoadStats> {};

} // namespace dorplet
