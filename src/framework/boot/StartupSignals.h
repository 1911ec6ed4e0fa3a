#pragma once

#include "platform/core/TypedSignal.h"
#include "platform/di/Named.h"

namespace dorplet {

/// The context is configured, and the boot may begin.
class StartupSignal final : public TypedSignal<> {};

/// The boot is complete. Fires at most once.
class StartupCompleteSignal final : public TypedSignal<> {
public:
    void dispatch() {
        if (!std::exchange(_hasTriggered, true))
            TypedSignal::dispatch();
    }

    bool hasTriggered() const { return _hasTriggered; }

private:
    bool _hasTriggered = false;
};

/// True when the boot queue has ended before the GPU surface was ready.
using BootHasTriggered = Named<bool, "bootHasTriggered">;

} // namespace dorplet
