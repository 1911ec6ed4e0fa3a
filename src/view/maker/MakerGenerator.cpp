/*
 * Runs a machine of clock, cogs, chain and drum, first as a show in the intro and then in earnest
 * when Make is pressed. make sets the parts going and starts a three-second delayed call, and its
 * end tells the mediator to pick an activity. Timers, looping clips, the churning call and the cog
 * overlay outlive the method that starts them, so stopShow gathers them up when the screen is
 * left. Back is locked from the press of Make until wake.
 */
#include "view/maker/MakerGenerator.h"

#include "app/Settings.h"
#include "framework/assets/TextureAssets.h"
#include "framework/audio/AudioGroup.h"
#include "framework/view/LayoutUtil.h"
#include "model/ids/GfxId.h"
#include "model/ids/SndId.h"
#include "native_animations/NativeAnimations.h"

#include <numbers>

namespace dorplet {

namespace {
// Rotations are in radians, so this is one full turn.
constexpr double TURN = 2 * std::numbers::pi;
constexpr QPointF CLOCK_CENTRE{221, -243};
constexpr QPointF DRUM_WINDOW{-4, 325};
/// Milliseconds into the intro.
constexpr double COG_START = 800;
} // namespace

MakerGenerator::MakerGenerator(TextureAssets& gfx, SoundAssets& snd, GpuJuggler& jug, NativeJuggler& nativeJuggler,
                               NativeOverlay& nativeOverlay)
    : GeneratorScreen(gfx, snd, jug),
      _native_animation_cog_chain(NativeAnimations::COG_CHAIN, nativeJuggler, nativeOverlay) {}

void MakerGenerator::init(const QRectF& resolutionRectangle) {
    buildWall(resolutionRectangle, {.flood = 0xFF16B722,
                                    .filler = GfxId::FILLER_MAKER,
                                    .frame = GfxId::MAKER_GENERATOR_FRAME,
                                    .mudRight = GfxId::MUD_MAKER_RIGHT,
                                    .mudOverlap = 25});
    // The buttons come before the machine, whose toy picture therefore lies over them and has to
    // let touches through.
    buildButtons();
    addMudTop(GfxId::MUD_MAKER_TOP, 90);
    buildMachine();
    buildPlaythings();
}

void MakerGenerator::buildButtons() {
    addButton(GfxId::MAKER_GENERATOR_BTN_MAKE, {700, 471}).onClick.add(this, &MakerGenerator::make);
    _backBtn = &addButton(GfxId::MAKER_DURATION_BTN_BACK_BG, {-695, 493});
    _backBtn->onClick.add(this, &MakerGenerator::goBack);
    _backBtn->setEnabled(false);
}

void MakerGenerator::buildMachine() {
    addImage(GfxId::MAKER_GENERATOR_CLOCK, CLOCK_CENTRE);
    _clock_dial = &addImage(GfxId::MAKER_CLOCK_DIAL, CLOCK_CENTRE, "bottom");
    addImage(GfxId::MAKER_GENERATOR_COGS_CHAIN_ARROW, {-480, -450});
    // Its clear margin hangs over Make and Back.
    addImage(GfxId::MAKER_GENERATOR_TOYS, DRUM_WINDOW).setTouchable(false);
    // Sits between the toy picture and its frame, so that the frame covers the drum's edges.
    buildDrum();
    addImage(GfxId::MAKER_GENERATOR_TOY_FRAME, DRUM_WINDOW);
}

void MakerGenerator::buildDrum() {
    // The holder carries the clip rectangle and stays still while _toys turns inside it; a clip on
    // _toys would turn along with the wheel.
    auto& holder = innerArea().emplace<GpuSprite>();
    holder.setPosition(0, 650);
    _toys = &holder.emplace<GpuSprite>();
    _toys->setY(20);
    GpuImage& wheel = _toys->add(_gfx.image(GfxId::MAKER_GENERATOR_MACHINETOYS));
    LayoutUtil::pivot(wheel);
    // The wheel's centre is 20 below the holder's origin, so its top edge is at -height / 2 + 20.
    // The window opens 50 above that and is 430 high, so it shows the upper 380 of the wheel.
    holder.setClipRect(QRectF(-wheel.width() / 2 + 140, -wheel.height() / 2 - 30, 770, 430));
}

void MakerGenerator::buildPlaythings() {
    addTappableClip(GfxId::ANI_LOCATION_ROUND_BTN_YELLOW, {-754, -274}, 0.75, SndId::GREEN_BUTTON);
    addTappableClip(GfxId::ANI_LOCATION_ROUND_BTN_BLUE, {-754, 206}, 0.75, SndId::BLUE_BUTTON);
    addTappableClip(GfxId::ANI_LOCATION_ROUND_BTN_RED, {-754, -32}, 0.75, SndId::RED_BUTTON);

    _cogs = &addImage(GfxId::MAKER_GENERATOR_COGS_CHAIN, {-330, -245});
    onTap(*_cogs, [this] { playCogs(); });
    // Brings back the still picture that playCogs hid for the length of the clip.
    _native_animation_cog_chain.ended.add(this, [this] { _cogs->setVisible(true); });

    _chain = &innerArea().emplace<PullChain>(_gfx, QPointF(683, -91));
    _chain->released.add(this, [this] { _shaker.shake(6, {10, 10}); });
    onTap(*_chain, [this] { pullChain(); });
}

void MakerGenerator::intro() {
    wake();
    const double buttonsEnd = _anims.loopInTurn();
    // Frames become milliseconds: a clip of 60 frames at 30 frames a second would take 2000, and
    // with the start at 800 the cogs would end at 2800. The button loops stop at this time or at
    // the end of their own round, whichever is later.
    const double cogsEnd = COG_START + _native_animation_cog_chain.clip().totalFrames() * 1000.0 / Settings::FPS;
    _cog_interval.once(COG_START, [this] { playCogs(); });
    _introEnd.once(std::max(buttonsEnd, cogsEnd), [this] { _anims.stopAll(); });

    turnDrum(2);
    _shaker.shake(15, {15, 15});
    pullChain();
    spinClock();
}

// Undoes both locks: the one on touches from the mediator's freeze, and the one on Back from make.
void MakerGenerator::wake() {
    setTouchable(true);
    _backBtn->setEnabled(true);
}

void MakerGenerator::make() {
    if (presence() != Presence::InFront)
        return;
    _backBtn->setEnabled(false);
    _anims.loopAll();
    _shaker.shake(28, {10, 10});
    _chain->pull();
    turnDrum(3.5);
    _fx.play(SndId::MAKE_BUTTON);
    _fx.play(SndId::ACTIVITY_CHURNING);

    // A second press replaces the pending call, so the three seconds start again and onMakeClick
    // is dispatched once, not twice.
    _churning.kill();
    _churning = TweenEngine::delayedCall(3, this, [this] {
        _anims.stopAll();
        onMakeClick.dispatch();
    });
}

void MakerGenerator::goBack() {
    stopShow();
    onBackClick.dispatch();
}

void MakerGenerator::presenceChanged() {
    if (presence() != Presence::InFront)
        stopShow();
}

void MakerGenerator::stopShow() {
    // Must be asked before the kill, which ends the call. Once the churning has run its time, its
    // sound is left to play out.
    if (_churning.isActive())
        _fx.stop(SndId::ACTIVITY_CHURNING);
    _churning.kill();
    _introEnd.stop();
    _cog_interval.stop();
    _anims.stopAll();
    stopCogAnimation();
}

void MakerGenerator::playCogs() {
    // The cog timer or a tap may come when the screen is no longer in front, and the overlay would
    // then play over another screen.
    if (presence() != Presence::InFront)
        return;
    _cogs->setVisible(false);
    _native_animation_cog_chain.playOver(*_cogs);
}

void MakerGenerator::pullChain() {
    _chain->pull();
    _fx.play(SndId::PULLEY_CHAIN);
}

void MakerGenerator::turnDrum(double seconds) {
    TweenEngine::to(*_toys, seconds, {.rotation = TURN});
}

void MakerGenerator::spinClock() {
    // Ends the endless turning that an earlier intro left behind, which would otherwise pull at
    // the same rotation.
    TweenEngine::killTweensOf(*_clock_dial);
    TweenEngine::to(*_clock_dial, 1.5, {.rotation = by(TURN), .ease = Ease::Linear});
    // This target is worked out now, before the first tween has moved the hand, so both tweens
    // count from the same starting angle.
    TweenEngine::to(*_clock_dial, 1,
                    {.rotation = _clock_dial->rotation() + 4 * TURN,
                     .delay = 1.5,
                     .ease = Ease::Linear,
                     .onComplete = guarded(this, &MakerGenerator::turnClock)});
}

// Calls itself at the end of a turn, so the hand goes round once in four seconds until spinClock
// kills it. The linear ease hides the joins.
void MakerGenerator::turnClock() {
    TweenEngine::to(
        *_clock_dial, 4,
        {.rotation = by(TURN), .ease = Ease::Linear, .onComplete = guarded(this, &MakerGenerator::turnClock)});
}

} // namespace dorplet
