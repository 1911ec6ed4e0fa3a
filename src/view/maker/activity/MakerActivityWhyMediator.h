#pragma once

#include "framework/persistence/IPersistantDataModel.h"
#include "platform/di/MediatorRegistry.h"
#include "view/maker/activity/MakerActivityWhy.h"

namespace dorplet {

/// Shows the early-years rosette in the one locale where it means something.
class MakerActivityWhyMediator final : public ViewMediator {
public:
    MakerActivityWhyMediator(MakerActivityWhy& view, IPersistantDataModel& userData)
        : _view(view), _userData(userData) {}

    void initialize() override;

private:
    MakerActivityWhy& _view;
    IPersistantDataModel& _userData;
};

} // namespace dorplet
