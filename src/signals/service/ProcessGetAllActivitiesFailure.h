#pragma once

#include "platform/core/TypedSignal.h"

#include <QString>

namespace dorplet {

/// The catalogue download has failed. Carries the message.
class ProcessGetAllActivitiesFailure final : public TypedSignal<QString> {};

} // namespace dorplet
