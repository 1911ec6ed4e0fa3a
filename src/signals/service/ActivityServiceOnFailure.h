#pragma once

#include "platform/core/TypedSignal.h"

#include <QString>

namespace dorplet {

/// A service call has failed. Carries the call's name and the message.
class ActivityServiceOnFailure final : public TypedSignal<QString, QString> {};

} // namespace dorplet
