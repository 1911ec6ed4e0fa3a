/*
 * Stages the ride of a box along a conveyor, with a stop under a pipe that fills it. init builds
 * the scene once and leaves it at rest; intro then starts a run with timed tweens. Once the pipe
 * is down, control passes through the box's own signals: filled brings on the character, closed
 * sends the box off, and the end of that ride resets the scene. The completion timer runs beside
 * this chain, so its signal does not wait for the box.
 */
#include "view/maker/MakerAnimation.h"

#include "app/Settings.h"
#include "framework/assets/SoundAssets.h"
#include "framework/assets/TextureAssets.h"
#include "framework/view/LayoutUtil.h"
#include "model/ids/GfxId.h"
#include "model/ids/SndId.h"
#include "platform/tween/TweenEngine.h"

namespace dorplet {

namespace {
/// Shifts the machinery to the right.
constexpr double OFFSET = 187;
constexpr double LEFT_END = -966;
// With the shift of 187 the three stops come to -1363, -173 and 1977, so the box starts 397 units
// to the left of the clip edge at LEFT_END.
constexpr double BOX_START = -1550 + OFFSET;
constexpr double BOX_UNDER_PIPE = -360 + OFFSET;
constexpr double BOX_END = 1790 + OFFSET;
} // namespace

MakerAnimation::MakerAnimation(TextureAssets& gfx, SoundAssets& snd, GpuJuggler& jug)
    : _gfx(gfx), _jug(jug), _fx(snd.getGroup(SndId::FX)), _voice(snd.getGroup(SndId::VOICE)) {}

template <class Image>
Image& MakerAnimation::place(std::shared_ptr<Image> image, QPointF position) {
    LayoutUtil::pivot(*image);
    image->setPosition(position);
    return add(std::move(image));
}

void MakerAnimation::init(const QRectF& area) {
    _area = area;
    buildBackground();
    buildBelt();
    _box = &emplace<ToyBox>(_gfx, _jug);
    _box->setY(-150);
    _box->filled.add(this, &MakerAnimation::cheer);
    _box->closed.add(this, &MakerAnimation::sendBoxOff);
    // Added after the box, so that the machinery and the pipe lie over it as it passes.
    buildForeground();
    buildBackButton();
    // The box sets out, and clear margins of the scenery lie, over the make screen.
    QRectF scene = localBounds();
    scene.setLeft(LEFT_END);
    setClipRect(scene);
    reset();
}

void MakerAnimation::buildBackground() {
    auto& flood = emplace<GpuImage>(GpuTexture::fromColor(2, 2, 0xFFFFDA65));
    // With the pivot on the left edge, x is simply the visible left edge, however wide the flood
    // is stretched.
    LayoutUtil::pivot(flood, "center", "left");
    flood.setSize(3220, 800);
    flood.setPosition(_area.left(), 470);

    _character = &place(_gfx.movie(GfxId::ANI_DORPLET_JUMPING, Settings::FPS), {1000, -90});
    restoreScale(0.6, *_character);
    place(_gfx.image(GfxId::MAKER_ANIMATION_GREEN_RIGHT), {-933 + OFFSET, -130});
    place(_gfx.image(GfxId::MAKER_ANIMATION_YELLOW_FAR_RIGHT), {1290 + OFFSET, -106});

    const QPointF besideCharacter(-_character->width() / 2 - 50, _character->height() * 0.38);
    restoreScale(0.5, place(_gfx.movie(GfxId::ANI_TOY_TEDDY, Settings::FPS), _character->position() + besideCharacter));
}

void MakerAnimation::buildBelt() {
    auto& belt = emplace<GpuSprite>();
    belt.setPosition(-490 + OFFSET, 440);
    // Two copies of one picture make the belt. The second number is what is cut from the copy's
    // left: 365 from the one at 0, 35 from the one at 1360.
    for (const auto& [x, cutOff] : {std::pair{0, 365}, {1360, 35}}) {
        GpuImage& length = belt.add(_gfx.image(GfxId::MAKER_ANIMATION_CONVEYOR_BELT));
        LayoutUtil::pivot(length);
        length.setX(x);
        length.setClipRect(length.localBounds().adjusted(cutOff, 0, 0, 0));
    }
}

void MakerAnimation::buildForeground() {
    place(_gfx.image(GfxId::MAKER_ANIMATION_GREEN_LEFT), {-1095 + OFFSET, -66});
    place(_gfx.image(GfxId::MAKER_ANIMATION_YELLOW_RIGHT_BUTTONS), {1746 + OFFSET, -174});

    _pipe = &add(_gfx.image(GfxId::MAKER_ANIMATION_TOP));
    LayoutUtil::pivot(*_pipe, "top");
    _pipe->setScale(1.25);
    _pipe->setX(-300 + OFFSET);
    raisePipe();
}

void MakerAnimation::buildBackButton() {
    _backBtn = &emplace<MButton>(_gfx.image(GfxId::MAKER_DURATION_BTN_BACK_BG));
    // Takes off the view's own y, because the visible area does not move with the view: at y = 163
    // the button must sit 163 higher in local terms.
    _backBtn->setPosition(BOX_UNDER_PIPE, _area.bottom() - y() - _backBtn->height() * 0.6);
    _backBtn->setVisible(false);
    _backBtn->onClick.add(this, [this] { onBackClick.dispatch(); });
}

void MakerAnimation::intro() {
    reset();
    // reset leaves the pipe alone, so a descent that is still under way has to be ended here.
    raisePipe();
    offerBack(false);
    _completion.once(4500, [this] { animationComplete.dispatch(); });

    // The box waits 0.75 s and rides for 0.75 s, so it arrives at 1.5 s, just as the pipe's delay
    // ends. The pipe is down at 2 s and drops the toys. A change to one of these times must be
    // matched in the others.
    TweenEngine::to(*_box, 0.1, {.autoAlpha = 1, .delay = 0.75});
    TweenEngine::to(*_box, 0.75, {.x = BOX_UNDER_PIPE, .delay = 0.75});
    TweenEngine::to(*_pipe, 0.5,
                    {.y = _area.top() - 160, .delay = 1.5, .onComplete = guarded(this, &MakerAnimation::dropToys)});
}

void MakerAnimation::offerBack(bool offers) {
    // A state update may arrive when the run has already begun, since the scene is requested
    // before the run is cued. The timer check keeps Back hidden then.
    _backBtn->setVisible(offers && !_completion.isRunning());
}

void MakerAnimation::raisePipe() {
    // A descent left alive would pull the pipe down again, and its onComplete would drop toys into
    // a run that has been replaced.
    TweenEngine::killTweensOf(*_pipe);
    _pipe->setY(_area.top() - _pipe->height());
}

void MakerAnimation::dropToys() {
    _fx.play(SndId::STEAM_PUMP_HISS);
    _box->fill();
}

void MakerAnimation::cheer() {
    TweenEngine::to(*_character, 0.3, {.autoAlpha = 1});
    // The character joins the juggler here and leaves it in reset, so a run that is cut short ends
    // its clip too.
    _jug.add(*_character);
    _character->play();
    _voice.play(SndId::DORPLET_GIGGLE);
}

void MakerAnimation::sendBoxOff() {
    TweenEngine::to(*_box, 1.5,
                    {.x = BOX_END, .ease = Ease::QuadIn, .onComplete = guarded(this, &MakerAnimation::reset)});
    _fx.play(SndId::CONVEYOR_BELT);
}

// Gives the resting state, both after init and between runs. The old tweens go first: a leftover
// send-off would otherwise finish during the next run and hide the box in mid-ride.
void MakerAnimation::reset() {
    for (DisplayObject* actor : std::array<DisplayObject*, 2>{_character, _box}) {
        TweenEngine::killTweensOf(*actor);
        TweenEngine::to(*actor, 0, {.autoAlpha = 0});
    }
    _character->stop();
    _jug.remove(*_character);
    _box->setX(BOX_START);
    _box->reset();
}

} // namespace dorplet
