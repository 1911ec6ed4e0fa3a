#pragma once

#include "platform/di/ContextCommand.h"
#include "service/ActivityService.h"
#include "signals/service/ActivityServiceOnSuccess.h"

namespace dorplet {

/// Lets a command run only for the success of the catalogue call.
class GetAllActivitiesGuard final : public CommandGuard {
public:
    explicit GetAllActivitiesGuard(ActivityServiceOnSuccess& onSuccess) : _onSuccess(onSuccess) {}

    bool approve() override { return _onSuccess.id() == ActivityService::GET_ALL_ACTIVITIES; }

private:
    ActivityServiceOnSuccess& _onSuccess;
};

} // namespace dorplet
