#pragma once

#include "framework/persistence/IPersistantDataModel.h"
#include "platform/di/ContextCommand.h"

namespace dorplet {

/// Registers the fonts that the locale needs. In a CJK locale one font stands in for all four.
class BootFonts final : public ContextCommand {
public:
    explicit BootFonts(IPersistantDataModel& userData) : _userData(userData) {}

    void execute() override;

private:
    IPersistantDataModel& _userData;
};

} // namespace dorplet
