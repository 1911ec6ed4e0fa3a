#pragma once

#include "platform/di/ContextCommand.h"
#include "platform/di/MediatorRegistry.h"

namespace dorplet {

/// Gives the views that other views make their mediators.
class BootViewMapping final : public ContextCommand {
public:
    explicit BootViewMapping(MediatorRegistry& mediators) : _mediators(mediators) {}

    void execute() override;

private:
    MediatorRegistry& _mediators;
};

} // namespace dorplet
