#pragma once

#include "framework/device/AppDescriptorModel.h"
#include "framework/persistence/IPersistantDataModel.h"
#include "platform/di/ContextCommand.h"

namespace dorplet {

/// Keeps the record of versions, by which an upgrade is noticed, and sets the defaults of the user data.
class BootDefaultUserData final : public ContextCommand {
public:
    BootDefaultUserData(IPersistantDataModel& userData, AppDescriptorModel& descriptor)
        : _userData(userData), _descriptor(descriptor) {}

    void execute() override;

private:
    IPersistantDataModel& _userData;
    AppDescriptorModel& _descriptor;
};

} // namespace dorplet
