#pragma once

#include "platform/di/MediatorRegistry.h"

namespace dorplet {

class ActivityModel;
class MakerActivityLastStep;
class SoundAssets;
class StateNavigator;
class TextureAssets;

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
