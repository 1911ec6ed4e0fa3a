/*
 * Links the fullscreen picture to the navigator's state, from which intro reads the picture's id.
 * It holds references only, so the view, the resolution model and the navigator must outlive it.
 */
#pragma once

#include "framework/navigation/StateNavigator.h"
#include "framework/view/StateMediator.h"
#include "model/ResolutionModel.h"
#include "view/photo/PhotoFullscreen.h"

namespace dorplet {

/// Shows the step picture that the overlay's path names.
class PhotoFullscreenMediator final : public StateMediator {
public:
    PhotoFullscreenMediator(PhotoFullscreen& view, ResolutionModel& resolution, StateNavigator& navigator);

    void initialize() override;
    void intro() override;
    void outro() override;

private:
    PhotoFullscreen& _view;
    ResolutionModel& _resolution;
    StateNavigator& _navigator;
};

} // namespace dorplet
