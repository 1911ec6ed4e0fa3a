#pragma once

#include "framework/device/IDevice.h"

namespace dorplet {

/// The application root, as the boot's commands see it.
class IAppRoot {
public:
    virtual ~IAppRoot() = default;

    virtual IDevice& device() const = 0;
    /// Whether the GPU surface has had its first context.
    virtual bool isReady() const = 0;

    /// Shows the start-up progress display.
    virtual void initProgress() = 0;
    /// From 0 to 1.
    virtual void updateProgress(double progress) = 0;
    /// Removes the launch image and whatever goes with it.
    virtual void removeSplash() = 0;
};

} // namespace dorplet
