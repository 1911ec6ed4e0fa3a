/*
 * Lets the child choose one of three lengths by lever or by button, and launches a rocket at the
 * end of the intro or on a tap. Levers and buttons are built from the same table, so an index
 * means the same choice in both lists, and both kinds of control end in select, which brings them
 * into line and reports the index. Leaving the screen sets a flag that holds back a launch still
 * to come.
 */
#include "view/maker/MakerDuration.h"

#include "framework/assets/TextureAssets.h"
#include "framework/audio/AudioGroup.h"
#include "model/ids/GfxId.h"
#include "model/ids/SndId.h"

namespace dorplet {

namespace {

// One row ties together the lever, the button and the spoken line of a length. The row's position
// in CHOICES is the index that is sent out, so the order must stay from shortest to longest.
struct Choice {
    const char* knob;
    QPointF leverPosition;
    const char* up;
    const char* down;
    double buttonX;
    const char* voiceLine;
};

// The pictures called five, ten and fifteen show 10, 20 and 30 minutes.
constexpr std::array CHOICES{Choice{GfxId::MAKER_DURATION_LEVER_YELLOW,
                                    {-422, -20},
                                    GfxId::MAKER_DURATION_FIVE,
                                    GfxId::MAKER_DURATION_FIVE_SELECTED,
                                    -321,
                                    SndId::BTN_TEN},
                             Choice{GfxId::MAKER_DURATION_LEVER_RED,
                                    {-154, -20},
                                    GfxId::MAKER_DURATION_TEN,
                                    GfxId::MAKER_DURATION_TEN_SELECTED,
                                    -37,
                                    SndId::BTN_TWENTY},
                             Choice{GfxId::MAKER_DURATION_LEVER_BLUE,
                                    {115, -14},
                                    GfxId::MAKER_DURATION_FIFTEEN,
                                    GfxId::MAKER_DURATION_FIFTEEN_SELECTED,
                                    237,
                                    SndId::BTN_THIRTY}};

} // namespace

void MakerDuration::init(const QRectF& resolutionRectangle) {
    buildWall(resolutionRectangle, {.flood = 0xFFFF8D2E,
                                    .filler = GfxId::FILLER_DURATION,
                                    .frame = GfxId::MAKER_DURATION_FRAME,
                                    .mudRight = GfxId::MUD_DURATION_RIGHT});
    addMudTop(GfxId::MUD_DURATION_TOP, 85);
    buildScenery();
    buildChoices();

    _spaceship = &innerArea().emplace<Rocket>(_gfx, _jug);
    _spaceship->setPosition(629, -103);
    onTap(*_spaceship, [this] {
        // Lifts the block that silenceRocket set when the screen was last left; without this,
        // launchRocket would return at once until the next intro.
        _is_outro_in_progress = false;
        launchRocket();
    });

    addExit(GfxId::MAKER_DURATION_BTN_NEXT_BG, {700, 471}, onNextClick);
    addExit(GfxId::MAKER_DURATION_BTN_BACK_BG, {-715, 471}, onBackClick);
    // Comes last because it needs both lists filled. _hasLoaded is still false, so the opening
    // choice is made without a voice.
    select(0);
}

void MakerDuration::buildScenery() {
    addImage(GfxId::MAKER_DURATION_DIAL, {-708, 209});
    addImage(GfxId::MAKER_DURATION_SHELF, {635, 190});
    addImage(GfxId::MAKER_DURATION_BANNER_BG, {-29, -621}, "top");

    addTappableClip(GfxId::ANI_DURATION_SOUND_BTN_GREEN, {-710, -385}, 0.75, SndId::RED_BUTTON);
    addTappableClip(GfxId::ANI_DURATION_SOUND_BTN_YELLOW, {-710, -214}, 0.75, SndId::BLUE_BUTTON);
    addTappableClip(GfxId::ANI_DURATION_SOUND_BTN_BLUE, {-710, -42}, 0.75, SndId::GREEN_BUTTON);
    addTappableClip(GfxId::ANI_DURATION_DIAL, {-690, 240}, 0.5, SndId::DIAL);
}

void MakerDuration::buildChoices() {
    for (const Choice& choice : CHOICES) {
        auto& lever = innerArea().emplace<Lever>(_gfx, choice.knob);
        lever.setPosition(choice.leverPosition);
        // The index is captured before the lever is pushed, so it equals the lever's place in the
        // list: 0 for the yellow, 1 for the red, 2 for the blue.
        lever.onSelected.add(this, [this, index = _levers.size()] {
            _hasLoaded = true;
            select(index);
        });
        _levers.push_back(&lever);
    }
    // A second pass, so that the buttons are added after the last lever.
    for (const Choice& choice : CHOICES) {
        auto& button = innerArea().emplace<StateButton>(_gfx.image(choice.up), _gfx.image(choice.down));
        button.setPosition(choice.buttonX, -170);
        button.onClick.add(this, [this, index = _btns.size()] { select(index); });
        _btns.push_back(&button);
    }
}

// Silences the rocket before the listeners hear of the click. The signal is captured by reference,
// so it must live as long as the button; both callers pass a member of this screen.
void MakerDuration::addExit(const QString& id, QPointF position, TypedSignal<>& signal) {
    addButton(id, position).onClick.add(this, [this, &signal] {
        silenceRocket();
        signal.dispatch();
    });
}

// Expects an index from 0 to 2 and does not check it. For 1, the second button and lever are
// switched on and the others off, the line for twenty minutes is spoken if speech has begun, and 1
// is dispatched, even if it was the choice already.
void MakerDuration::select(int index) {
    for (int each = 0; each < std::ssize(CHOICES); ++each) {
        _btns[each]->setSelected(each == index);
        _levers[each]->setIsSelected(each == index);
    }
    if (_hasLoaded)
        _voice.play(CHOICES[index].voiceLine);
    onSelectionChanged.dispatch(index);
}

void MakerDuration::intro() {
    _is_outro_in_progress = false;
    _anims.loopInTurn();
    _shaker.shake(15, {10, 15});
    // The timer is not stopped when the child leaves within these two seconds. It still ends the
    // clips, and the flag checked in launchRocket keeps the rocket from starting.
    _introEnd.once(2000, [this] {
        _anims.stopAll();
        launchRocket();
    });
}

void MakerDuration::launchRocket() {
    if (_is_outro_in_progress)
        return;
    _fx.play(SndId::ROCKET);
    _spaceship->launch();
    _shaker.shake(25, {5, 4});
}

void MakerDuration::silenceRocket() {
    _is_outro_in_progress = true;
    _fx.stop(SndId::ROCKET);
}

// Covers the ways out that do not go through addExit, such as a screen change from elsewhere.
void MakerDuration::presenceChanged() {
    if (presence() != Presence::InFront)
        silenceRocket();
}

} // namespace dorplet
