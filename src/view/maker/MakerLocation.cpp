/*
 * Lets the child choose indoors or outdoors, shows the choice on a television, and surrounds it
 * with scenery that answers taps. Both choice buttons lead to select, which speaks, plays the
 * matching half of the television clip and reports the location. The livelier scenery consists of
 * still pictures over which overlay clips are played. Leaving the screen stops these clips and
 * sets a flag that holds back the barber pole, whose start may still be waiting for the end of a
 * shake.
 */
#include "view/maker/MakerLocation.h"

#include "framework/assets/TextureAssets.h"
#include "framework/audio/AudioGroup.h"
#include "framework/view/LayoutUtil.h"
#include "model/activity/ActivityLocation.h"
#include "model/ids/FntId.h"
#include "model/ids/GfxId.h"
#include "model/ids/SndId.h"
#include "native_animations/NativeAnimations.h"
#include "platform/display/GpuTextField.h"

namespace dorplet {

namespace {

struct Choice {
    /// Also the television clip's frame label.
    const char* location;
    // Names both pictures that AnimatedButton is given.
    const char* button;
    double x;
    const char* voiceLine;
    // The still picture that stays on the television once the clip is over.
    const char* picture;
    /// Where this choice's half of the television clip ends.
    int lastFrame;
};

// Both halves share one clip: indoors stops at frame 26 and outdoors at frame 47. The order is the
// index that select takes.
constexpr std::array CHOICES{
    Choice{ActivityLocation::INDOOR, GfxId::ANI_LOCATION_INDOOR_BTN_IN, -264, SndId::BTN_INDOOR, GfxId::SCREEN_IN, 26},
    Choice{ActivityLocation::OUTDOOR, GfxId::ANI_LOCATION_OUTDOOR_BTN_IN, 262, SndId::BTN_OUTDOOR, GfxId::SCREEN_OUT,
           47}};

// The cuckoo clip sets off the red button's clip at this frame, so the two must be kept in step.
constexpr int CUCKOO_HITS_BUTTON_FRAME = 32;

} // namespace

MakerLocation::MakerLocation(TextureAssets& gfx, SoundAssets& snd, GpuJuggler& jug, NativeJuggler& nativeJuggler,
                             NativeOverlay& nativeOverlay)
    : GeneratorScreen(gfx, snd, jug),
      _native_animation_mudsplat(NativeAnimations::MUD_SPLAT, nativeJuggler, nativeOverlay),
      _native_animation_cuckoo(NativeAnimations::CUCKOO, nativeJuggler, nativeOverlay),
      _native_animation_twisty(NativeAnimations::BARBER, nativeJuggler, nativeOverlay),
      _native_animation_location(NativeAnimations::LOCATION, nativeJuggler, nativeOverlay) {}

void MakerLocation::init(const QRectF& area) {
    buildWall(area, {.flood = 0xFFFFDF35,
                     .filler = GfxId::FILLER_LOCATION,
                     .frame = GfxId::MAKER_LOCATION_FRAME,
                     .mudRight = GfxId::MUD_LOCATION_RIGHT});
    buildChoices();
    addMudTop(GfxId::MUD_LOCATION_TOP, 90);
    buildScenery();
    addImage(GfxId::MAKER_LOCATION_WHERE_BG, {4, -610}, "top");
    buildTelevision();
    addButton(GfxId::MAKER_DURATION_BTN_NEXT_BG, {728, 486}).onClick.add(this, [this] {
        // Ends the intro and its sounds before the listeners change the screen.
        stopAnimationsOutro();
        onNextClick.dispatch();
    });
    // The box is too low for its line, so this draws nothing: the banner asks the question, in the child's language.
    innerArea().emplace<GpuTextField>(300, 30, "Where?", FntId::DORPLET, 90).setTouchable(false);
    // Nothing has been tapped yet, so this marks the indoor button and reports the location
    // without voice or clip. The television already shows the matching picture.
    select(0);
}

void MakerLocation::buildChoices() {
    for (const Choice& choice : CHOICES) {
        auto& button = innerArea().emplace<AnimatedButton>(_gfx, _jug, choice.button, choice.button);
        button.setPosition(choice.x, -202);
        restoreScale(0.65, button);
        // The index is taken before the button is pushed, so it is 0 for indoors and 1 for
        // outdoors. _hasLoaded is set before select, so the first tap is already spoken.
        button.onClick.add(this, [this, index = _btns.size()] {
            _hasLoaded = true;
            select(index);
        });
        _btns.push_back(&button);
    }
}

void MakerLocation::buildScenery() {
    _gutter_pipe = &addImage(GfxId::MAKER_LOCATION_GUTTER_PIPE, {-715, -587}, "top");
    onTap(*_gutter_pipe, [this] { playMudSplat(); });
    _window = &addImage(GfxId::MAKER_LOCATION_WINDOW, {-720, 458});
    onTap(*_window, [this] { playCuckoo(); });

    addTappableClip(GfxId::ANI_LOCATION_ROUND_BTN_BLUE, {716, -274}, 0.75, SndId::BLUE_BUTTON);
    addTappableClip(GfxId::ANI_LOCATION_ROUND_BTN_GREEN, {712, 206}, 0.75, SndId::GREEN_BUTTON);
    GpuFrameClip& red = addTappableClip(GfxId::ANI_LOCATION_ROUND_BTN_RED, {710, -32}, 0.75, SndId::RED_BUTTON);
    // The script keeps a reference to the red button's clip, which must stay a child of this
    // screen as long as the cuckoo can play.
    _native_animation_cuckoo.clip().addFrameScript(CUCKOO_HITS_BUTTON_FRAME, [this, &red] { _anims.play(red); });

    _twisty = &addImage(GfxId::TWISTY, {-713, 8});
    onTap(*_twisty, [this] {
        // Without this, a tap would do nothing after the screen had once been left, until the next
        // intro.
        _is_outro_in_progress = false;
        playBarberPole();
    });
}

void MakerLocation::buildTelevision() {
    addImage(GfxId::MAKER_LOCATION_TV_FRAME, {-9, 273});
    for (const char* lamp : {GfxId::TV_GREEN, GfxId::TV_PINK, GfxId::TV_GREY}) {
        _leds.push_back(&addImage(lamp, {-440, 263}));
        // The three lamps lie on the same spot. The size is 1 just after the first is added, so
        // the green one starts lit and the others hidden.
        _leds.back()->setVisible(_leds.size() == 1);
    }
    _locationAnimation = &addImage(GfxId::SCREEN_IN, {31, 275});

    // Without a stop at frame 26, the indoor half would run on into the outdoor one.
    for (const Choice& choice : CHOICES)
        _native_animation_location.clip().addFrameScript(choice.lastFrame,
                                                         [this] { _native_animation_location.stop(); });
}

void MakerLocation::select(int index) {
    // A button's clip runs from the chosen look to the other, so it is the button not chosen that plays.
    for (AnimatedButton* button : _btns)
        button->setSelected(button != _btns[index]);

    const Choice& choice = CHOICES[index];
    if (_hasLoaded) {
        _voice.play(choice.voiceLine);
        _native_animation_location.playOver(*_locationAnimation, choice.location);
        // Swaps the still picture while the clip covers it. Two quick taps leave two calls
        // waiting; the later tap's call comes last, so its picture stays. The choice may be held
        // by reference because the table is static.
        TweenEngine::delayedCall(0.5, this,
                                 [this, &choice] { _locationAnimation->setTexture(_gfx.getTexture(choice.picture)); });
    }
    onSelectionChanged.dispatch(choice.location);
}

void MakerLocation::intro() {
    _is_outro_in_progress = false;
    // loopInTurn starts the button clips and gives the length of their round, which sets when the
    // mud splat follows.
    _introEnd.once(_anims.loopInTurn(), [this] {
        stopAnimations();
        playMudSplat();
    });
    // The pole starts when the shake is over. If the child has left by then, the flag makes
    // playBarberPole return.
    _shaker.shake(15, {15, 15}, [this] { playBarberPole(); });
    _tv_timeout.repeat(1000, [this] { showNextLamp(); });
}

void MakerLocation::showNextLamp() {
    _leds[_index_led]->setVisible(false);
    // Wraps round after the last lamp: 0, 1, 2, then 0 again.
    _index_led = (_index_led + 1) % _leds.size();
    _leds[_index_led]->setVisible(true);
}

void MakerLocation::playMudSplat() {
    _native_animation_mudsplat.playOver(*_gutter_pipe);
    _fx.play(SndId::MUD_SPLAT);
}

void MakerLocation::playCuckoo() {
    _native_animation_cuckoo.playOver(*_window);
    _fx.play(SndId::CUCKOO);
}

void MakerLocation::playBarberPole() {
    if (_is_outro_in_progress)
        return;
    _native_animation_twisty.playOver(*_twisty);
    _fx.play(SndId::POLE);
}

// Serves the end of the intro as well as the way out. It stops the sounds of the round buttons and
// the pole, while the mud splat and the cuckoo are left to sound out.
void MakerLocation::stopAnimations() {
    _anims.stopAll();
    for (const char* sound : {SndId::BLUE_BUTTON, SndId::GREEN_BUTTON, SndId::RED_BUTTON, SndId::POLE})
        _fx.stop(sound);
    stopTimeouts();
}

void MakerLocation::stopAnimationsOutro() {
    stopAnimations();
    // Set here and not in stopAnimations, because the intro's own end must leave the pole free to
    // play.
    _is_outro_in_progress = true;
}

// Ends the overlays on the pipe, the window and the pole. The television's clip is left out, since
// presenceChanged treats it differently.
void MakerLocation::stopAllAnimations() {
    _native_animation_mudsplat.stop();
    _native_animation_cuckoo.stop();
    _native_animation_twisty.stop();
}

void MakerLocation::stopTimeouts() {
    // Keeps the mud splat at the intro's end from playing after the child has moved on.
    _introEnd.stop();
}

void MakerLocation::presenceChanged() {
    if (presence() == Presence::InFront)
        return;
    stopAnimationsOutro();
    stopAllAnimations();
    // In a pan the television's clip rides off with its picture.
    if (presence() == Presence::Covered)
        _native_animation_location.stop();
}

} // namespace dorplet
