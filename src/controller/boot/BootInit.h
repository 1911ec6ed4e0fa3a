#pragma once

#include "framework/device/AppDescriptorModel.h"
#include "framework/persistence/IPersistantDataModel.h"
#include "platform/di/ContextCommand.h"

namespace dorplet {

/// Gives the installation its id, on the first start.
class BootInit final : public ContextCommand {
public:
    BootInit(IPersistantDataModel& userData, AppDescriptorModel& descriptor)
        : _userData(userData), _descriptor(descriptor) {}

    void execute() override;

private:
    IPersistantDataModel& _userData;
    AppDescriptorModel& _descriptor;
};

} // namespace dorplet
