#pragma once

#include "platform/di/CommandRouters.h"
#include "service/LocalDataStorageService.h"

namespace dorplet {

/// Fills the activity model from the stored catalogue, if there is one.
class BootRestoreLocalActivityData final : public ContextCommand {
public:
    BootRestoreLocalActivityData(LocalDataStorageService& storage, DirectCommandRunner& commands)
        : _storage(storage), _commands(commands) {}

    void execute() override;

private:
    LocalDataStorageService& _storage;
    DirectCommandRunner& _commands;
};

} // namespace dorplet
