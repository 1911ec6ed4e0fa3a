/*
 * Soaks the app in seeded random input and checks that its own controls lead back to the main
 * screen from wherever that stops. The test alternates bursts of act() with findWayHome(), and now
 * and then deletes the stored catalogue and restarts. act() may also restart the app after an
 * exit. restart() can leave the service stopped and the clock no longer waiting for it;
 * findWayHome() has to undo both before it starts tapping.
 */
#include "model/ActivityModel.h"
#include "model/ResolutionModel.h"
#include "model/ids/GfxId.h"
#include "model/ids/SecId.h"
#include "support/Journey.h"
#include "support/Soak.h"
#include "support/TestServer.h"

#include <QRandomGenerator>
#include <gmock/gmock.h>
#include <iostream>
#include <set>

namespace dorplet {
namespace {

/// Does what a small child does, only faster: taps, drags, holds, presses back and takes the focus away, at any moment.
class Monkey {
public:
    Monkey(Journey& app, quint32 seed) : _app(app), _random(seed) {}

    void act();
    /// Lets go of everything, and takes the controls on screen back to the main screen; false if they do not lead
    /// there.
    bool findWayHome();
    /// Starts the app again on another screen, sometimes without its catalogue and with a service that is slow or down.
    void restart();

    /// The last segment of every state it has been in.
    std::set<QString> visited;

private:
    bool chance(double probability) { return _random.generateDouble() < probability; }
    QPointF anyPoint();
    QPointF anyTarget();
    void pause();
    void tapTheWayOut();

    Journey& _app;
    QRandomGenerator _random;
    bool _isServiceUp = true;
};

constexpr int FINGERS = 3;

void Monkey::act() {
    // Out of 100 equally likely values, 66 tap, 10 drag, 4 press, 5 move, 7 release, 3 press back
    // and 5 set the focus. Of these last, only 95 takes it away; 96 to 99 give it back.
    const int kind = _random.bounded(100);
    const int finger = _random.bounded(FINGERS);
    if (kind < 66)
        _app.tap(anyTarget());
    else if (kind < 76)
        _app.drag(anyTarget(), anyPoint(), _random.bounded(0.3));
    else if (kind < 80)
        _app.press(anyTarget(), finger);
    else if (kind < 85)
        _app.move(anyPoint(), finger);
    else if (kind < 92)
        _app.release(anyPoint(), finger);
    else if (kind < 95)
        _app.pressBack();
    else
        _app.setFocus(kind > 95);
    pause();

    if (chance(0.01))
        _app.stage().screenshot();
    // Inside an activity, segment 5 is recorded, or 4 if there is no 5, or else the word itself,
    // counting from 0.
    const NavState state(_app.state());
    visited.insert(state.contains(SecId::MAKER_ACTIVITY("*"))
                       ? state.segments().value(5, state.segments().value(4, "activity"))
                       : state.lastSegment());
    if (_app.runtime().hasExited())
        restart();
}

bool Monkey::findWayHome() {
    _app.setFocus(true);
    _app.stage().cancelPointers();
    // exchange() hands back the old flag and sets it, so the service is started only if restart()
    // had stopped it.
    if (!std::exchange(_isServiceUp, true))
        _app.startService();
    _app.clock().setWaitsForOutside(true);

    for (int attempt = 0; attempt < 12; ++attempt) {
        _app.wait(2.2);
        const GpuImage* make = _app.findImage(GfxId::MAIN_BTN_PHOTOS);
        // The button must also be what a touch at its own centre hits, as something lying over it
        // would keep taps away. A navigator still busy at that point counts as failure, with no
        // further attempt.
        if (_app.state() == SecId::MAIN_SCREEN && make && _app.objectAt(Journey::centreOf(*make)) == make)
            return !_app.get<StateNavigator>().isBusy();
        tapTheWayOut();
    }
    return false;
}

void Monkey::restart() {
    const QSize screens[] = {{480, 320}, {480, 360}, {640, 360}, {640, 288}};
    const char* languages[] = {"en-GB", "ru", "zh-CHT"};
    _app.setup.screen = screens[_random.bounded(4)];
    _app.setup.seed = _random.generate();
    if (chance(0.1))
        _app.setup.language = languages[_random.bounded(3)];
    _app.restart();

    if (_app.get<ActivityModel>().hasData() && chance(0.7)) {
        _app.toMainScreen();
        return;
    }
    _app.clock().setWaitsForOutside(false);
    // chance() comes first, so the flag is cleared only when the service is really to stop, and a
    // service already down is not stopped twice.
    if (chance(0.3) && std::exchange(_isServiceUp, false))
        _app.stopService();
}

QPointF Monkey::anyPoint() {
    const QRectF area = _app.get<ResolutionModel>().actualArea();
    return area.topLeft() + QPointF(_random.bounded(area.width()), _random.bounded(area.height()));
}

/// Mostly the middle of something that answers, as random points alone would seldom get far.
QPointF Monkey::anyTarget() {
    std::vector<QPointF> targets;
    for (const DisplayObject* object : _app.findAll<DisplayObject>()) {
        if (object->touched.numListeners() + object->click.numListeners() > 0 && _app.isOnScreen(*object))
            targets.push_back(Journey::centreOf(*object));
    }
    // Drops centres where nothing can be hit. What is hit may still be another object lying on
    // top.
    std::erase_if(targets, [this](QPointF target) { return !_app.objectAt(target); });
    return targets.empty() || chance(0.15) ? anyPoint() : targets[_random.bounded(static_cast<int>(targets.size()))];
}

void Monkey::pause() {
    if (chance(0.8))
        _app.wait(_random.bounded(chance(0.15) ? 4.0 : 0.4));
}

void Monkey::tapTheWayOut() {
    for (const char* name : {"SPR_btn_close", "btn_fullscreen", "btn_ok"}) {
        if (const DisplayObject* control = _app.findClip(name))
            return _app.tap(*control);
    }
    if (NavState(_app.state()).contains(SecId::VIDEO("*")))
        return _app.tap(QPointF(960, 500));
    // The order matters: with the menu open, its home entry is tapped before the settings icon is
    // considered. From a maker screen that takes at least two attempts, one to open the menu and
    // one to go home.
    for (const char* textureId : {GfxId::HELP_CLOSE, GfxId::NAV_ICON_HOME, GfxId::PHOTO_BTN_CLOSE_NEW,
                                  GfxId::ICON_SETTINGS, GfxId::MAKER_DURATION_BTN_BACK_BG}) {
        if (const GpuImage* control = _app.findImage(textureId))
            return _app.tap(*control);
    }
}

TEST(Monkey, NeverBreaksTheAppOrReachesADeadEnd) {
    if (!canRunPastHeldReplies())
        return;
    Journey app({.screen = {480, 320}, .camera = DORPLET_SAMPLE_CATALOGUE "/images/tube-rocket-icon.png"});
    Monkey monkey(app, soakSeed());
    QRandomGenerator random(soakSeed());
    int bursts = 0;
    // The limit is checked between bursts only, and a burst has 1 to 299 events. With a limit of
    // 4000, one that starts at 3999 can end at 4298.
    for (int events = 0; events < soakRounds(4000); ++bursts) {
        for (int left = random.bounded(1, 300); left > 0; --left, ++events)
            monkey.act();

        const QString stoppedAt = app.state();
        if (!monkey.findWayHome()) {
            app.screenshot(QString("dead-end-%1").arg(soakSeed()));
            FAIL() << "After " << events << " events, stopped at " << qPrintable(stoppedAt) << " and stuck at "
                   << qPrintable(app.state()) << ". The log ends:\n"
                   << qPrintable(app.messages().mid(app.messages().size() - 30).join('\n'));
        }
        if (random.bounded(20) == 0) {
            app.storage("data/activities.dat").deleteFile();
            app.storage("activities-data").deleteDirectory();
            monkey.restart();
        }
    }
    std::cout << bursts << " ways home found; visited " << testing::PrintToString(monkey.visited) << '\n';
}

} // namespace
} // namespace dorplet
