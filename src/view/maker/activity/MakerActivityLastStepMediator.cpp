/*
 * Connects the last page's signals to the navigator and to the activity model's flag, for as long
 * as the page is mediated.
 */
#include "view/maker/activity/MakerActivityLastStepMediator.h"

#include "model/ids/SecId.h"

namespace dorplet {

MakerActivityLastStepMediator::MakerActivityLastStepMediator(MakerActivityLastStep& view, StateNavigator& navigator,
                                                             ActivityModel& activities, TextureAssets& gfx,
                                                             SoundAssets& snd)
    : _view(view), _navigator(navigator), _activities(activities), _gfx(gfx), _snd(snd) {}

void MakerActivityLastStepMediator::initialize() {
    _view.init(_gfx, _snd);
    _view.signal_photo.add(this, [this] { _navigator.request(SecId::CAMERA); });
    _view.signal_all_activities.add(this, [this] { _navigator.request(SecId::ALL_ACTIVITIES); });
    _view.signal_toggle.add(this, [this](bool on) { _activities.is_last_step_active = on; });
}

// The page outlives this mediator, since the pager reuses it for the next activity. Listeners left
// on it would still refer to this object and would add up with each visit.
void MakerActivityLastStepMediator::destroy() {
    _view.signal_photo.remove(this);
    _view.signal_all_activities.remove(this);
    _view.signal_toggle.remove(this);
}

} // namespace dorplet
