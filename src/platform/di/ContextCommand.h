#pragma once

#include "platform/core/Trackable.h"

namespace dorplet {

/// One action, built afresh for each run and gone when `execute` returns unless something detains it.
class ContextCommand : public Trackable, public std::enable_shared_from_this<ContextCommand> {
public:
    virtual ~ContextCommand() = default;
    virtual void execute() = 0;
};

/// Decides whether a routed command runs.
class CommandGuard {
public:
    virtual ~CommandGuard() = default;
    virtual bool approve() = 0;
};

} // namespace dorplet
