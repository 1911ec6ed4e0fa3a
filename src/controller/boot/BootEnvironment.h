#pragma once

#include "framework/device/AppDescriptorModel.h"
#include "framework/device/IDevice.h"
#include "framework/device/IDeviceBehaviourModel.h"
#include "framework/view/NativeJuggler.h"
#include "platform/di/ContextCommand.h"
#include "service/ActivityService.h"

namespace dorplet {

/// Prepares the device, starts the juggler of the classic clips, and points a staging build at its service.
class BootEnvironment final : public ContextCommand {
public:
    BootEnvironment(IDevice& device, IDeviceBehaviourModel& behaviour, Stage& stage, NativeJuggler& nativeJuggler,
                    AppDescriptorModel& descriptor, ActivityService& service)
        : _device(device), _behaviour(behaviour), _stage(stage), _nativeJuggler(nativeJuggler), _descriptor(descriptor),
          _service(service) {}

    void execute() override;

private:
    IDevice& _device;
    IDeviceBehaviourModel& _behaviour;
    Stage& _stage;
    NativeJuggler& _nativeJuggler;
    AppDescriptorModel& _descriptor;
    ActivityService& _service;
};

} // namespace dorplet
