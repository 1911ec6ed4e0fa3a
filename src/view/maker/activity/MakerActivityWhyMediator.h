#pragma once

#include "platform/di/MediatorRegistry.h"

namespace dorplet {

class IPersistantDataModel;
class MakerActivityWhy;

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
