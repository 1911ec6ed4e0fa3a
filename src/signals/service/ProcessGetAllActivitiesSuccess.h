#pragma once

#include "platform/core/TypedSignal.h"

namespace dorplet {

/// The catalogue and its images are stored, and the model is filled.
class ProcessGetAllActivitiesSuccess final : public TypedSignal<> {};

} // namespace dorplet
