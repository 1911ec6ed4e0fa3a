#pragma once

#include "model/activity/IActivity.h"
#include "platform/core/TypedSignal.h"

namespace dorplet {

/// Carries the activity just selected, once its pictures are loaded.
class ActivitySelectedSignal final : public TypedSignal<IActivity> {};

} // namespace dorplet
