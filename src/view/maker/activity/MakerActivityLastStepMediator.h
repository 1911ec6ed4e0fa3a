#pragma once

#include "framework/assets/SoundAssets.h"
#include "framework/assets/TextureAssets.h"
#include "framework/navigation/StateNavigator.h"
#include "model/ActivityModel.h"
#include "platform/di/MediatorRegistry.h"
#include "view/maker/activity/MakerActivityLastStep.h"

namespace dorplet {

/// Leads from the last page to the camera or the browser, and tells the model while that page shows.
class MakerActivityLastStepMediator final : public ViewMediator {
public:
    MakerActivityLastStepMediator(MakerActivityLastStep& view, StateNavigator& navigator, ActivityModel& activities,
                                  TextureAssets& gfx, SoundAssets& snd);

    void initialize() override;
    void destroy() override;

private:
    MakerActivityLastStep& _view;
    StateNavigator& _navigator;
    ActivityModel& _activities;
    TextureAssets& _gfx;
    SoundAssets& _snd;
};

} // namespace dorplet
