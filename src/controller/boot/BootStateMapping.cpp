/*
 * Declares which views, mediators and responders belong to which navigation states. The responders
 * come first, as their order matters, followed by the shell screens, the maker with its steps and
 * the views that are layered over several states. A redirect then settles where the maker opens. A
 * view may be mapped to several states at once, so a new state can need an entry in more than one
 * of the methods.
 */
#include "controller/boot/BootStateMapping.h"

#include "controller/responders/ActivityStateGuard.h"
#include "controller/responders/ActivityStepImageGuard.h"
#include "controller/responders/AssetGuardResponder.h"
#include "controller/responders/TrackPageViewResponder.h"
#include "model/ids/SecId.h"
#include "view/BackgroundMediator.h"
#include "view/HelpMediator.h"
#include "view/IntroMediator.h"
#include "view/SplashScreenMediator.h"
#include "view/activities/AllActivitiesMediator.h"
#include "view/camera/ActivityCamMediator.h"
#include "view/character/RandomDorpletMediator.h"
#include "view/components/SpinnerMediator.h"
#include "view/mainscreen/FirstTimeDownloadMediator.h"
#include "view/mainscreen/MainScreenMediator.h"
#include "view/maker/MakerAnimationMediator.h"
#include "view/maker/MakerDurationMediator.h"
#include "view/maker/MakerGeneratorMediator.h"
#include "view/maker/MakerLocationMediator.h"
#include "view/maker/MakerMediator.h"
#include "view/maker/activity/MakerActivityMediator.h"
#include "view/nav/NavMediator.h"
#include "view/photo/PhotoFullscreenMediator.h"
#include "view/video/VideoPlayerMediator.h"

namespace dorplet {

namespace {
// Alone it covers every state; as an argument of a state function it covers every activity, video
// or step of that kind.
constexpr auto ANY = "*";
}

void BootStateMapping::execute() {
    // Ahead of the asset guard, so that the guard loads the group of the activity that the state names.
    _stateMap.map(SecId::MAKER_ACTIVITY(ANY)).withResponders<ActivityStateGuard>();
    // These two apply everywhere, so the mappings below name only the responders they need in
    // addition.
    _stateMap.map(ANY).withResponders<AssetGuardResponder, TrackPageViewResponder>();
    mapShell();
    mapMaker();
    mapLayers();
    // MAKER is only the frame around the steps, so a request for it alone is sent on to the
    // location step.
    _navigator.registerRedirect(SecId::MAKER, SecId::MAKER_LOCATION);
}

void BootStateMapping::mapShell() {
    _stateMap.map(SecId::SPLASH).toView<SplashScreen>().withMediator<SplashScreenMediator>();
    _stateMap.map(SecId::BG).toView<Background>().withMediator<BackgroundMediator>().initialize();
    _stateMap.map(SecId::INTRO).toView<Intro>().withMediator<IntroMediator>().initialize();
    _stateMap.map(SecId::MAIN_SCREEN).toView<MainScreen>().withMediator<MainScreenMediator>().initialize();
    _stateMap.map(SecId::FIRST_TIME_DOWNLOAD).toView<FirstTimeDownload>().withMediator<FirstTimeDownloadMediator>();
}

// Each step's view names Maker as its parent, so that it belongs to the maker's view instead of
// standing alone. A new step needs the same call, and also an entry in mapLayers() if it should
// have the navigation or the character.
void BootStateMapping::mapMaker() {
    _stateMap.map(SecId::MAKER).toView<Maker>().withMediator<MakerMediator>().initialize();
    _stateMap.map(SecId::MAKER, SecId::MAKER_LOCATION)
        .toView<MakerLocation>()
        .withMediator<MakerLocationMediator>()
        .withParent<Maker>();
    _stateMap.map(SecId::MAKER, SecId::MAKER_DURATION)
        .toView<MakerDuration>()
        .withMediator<MakerDurationMediator>()
        .withParent<Maker>();
    _stateMap.map(SecId::MAKER, SecId::MAKER_GENERATOR)
        .toView<MakerGenerator>()
        .withMediator<MakerGeneratorMediator>()
        .withParent<Maker>();
    _stateMap.map(SecId::MAKER, SecId::MAKER_ANIMATION)
        .toView<MakerAnimation>()
        .withMediator<MakerAnimationMediator>()
        .withParent<Maker>();
    // One mapping serves all activities; which of them is meant is known only from the state
    // itself.
    _stateMap.map(SecId::MAKER_ACTIVITY(ANY))
        .toView<MakerActivity>()
        .withMediator<MakerActivityMediator>()
        .withParent<Maker>();
}

void BootStateMapping::mapLayers() {
    // MAKER_ANIMATION is not in this list, nor in the next one, so neither the navigation nor the
    // character is mapped to that step.
    _stateMap.map(SecId::MAKER_DURATION, SecId::MAKER_GENERATOR, SecId::MAKER_LOCATION, SecId::MAKER_ACTIVITY(ANY))
        .toView<Nav>()
        .withMediator<NavMediator>();
    // Repeats the four states of the navigation and adds ALL_ACTIVITIES. A step that should have
    // both views must be entered in both lists.
    _stateMap
        .map(SecId::MAKER_DURATION, SecId::MAKER_GENERATOR, SecId::MAKER_LOCATION, SecId::MAKER_ACTIVITY(ANY),
             SecId::ALL_ACTIVITIES)
        .toView<RandomDorplet>()
        .withMediator<RandomDorpletMediator>();
    _stateMap.map(SecId::ALL_ACTIVITIES).toView<AllActivities>().withMediator<AllActivitiesMediator>();
    _stateMap.map(SecId::CAMERA).toView<ActivityCam>().withMediator<ActivityCamMediator>().asDynamic();
    _stateMap.map(SecId::VIDEO(ANY)).toView<VideoPlayer>().withMediator<VideoPlayerMediator>();
    // The image guard is attached to these states alone and comes on top of the two responders
    // that apply everywhere.
    _stateMap.map(SecId::PHOTO_ACTIVITY_STEP(ANY))
        .toView<PhotoFullscreen>()
        .withMediator<PhotoFullscreenMediator>()
        .asDynamic()
        .withResponders<ActivityStepImageGuard>();
    _stateMap.map(SecId::HELP).toView<HelpView>().withMediator<HelpMediator>().asDynamic();
    // A second mapping for every state: the one in execute() brings only responders, this one
    // brings the view, so the spinner is not tied to a particular screen.
    _stateMap.map(ANY).toView<Spinner>().withMediator<SpinnerMediator>().initialize();
}

} // namespace dorplet
