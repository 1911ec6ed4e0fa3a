#pragma once

#include "framework/persistence/IPersistantDataModel.h"
#include "platform/di/ContextCommand.h"

namespace dorplet {

/// Chooses the supported locale that suits the user's languages best.
class BootLocale final : public ContextCommand {
public:
    explicit BootLocale(IPersistantDataModel& userData) : _userData(userData) {}

    void execute() override;

private:
    IPersistantDataModel& _userData;
};

} // namespace dorplet
