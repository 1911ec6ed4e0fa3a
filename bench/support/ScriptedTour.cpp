#include "bench/support/ScriptedTour.h"

#include "framework/logging/Log.h"
#include "support/Tour.h"

#include <QRegularExpression>
#include <QThread>

namespace dorplet {

namespace {

constexpr auto ENTERED = "Tracking: ";
/// On virtual time the tour may wait far longer, for a video decoded on real time.
constexpr double LONGEST_PAUSE = 6;
/// The first touch on the video's screen comes after it has played this long.
constexpr auto VIDEO = "/video/";
constexpr double VIDEO_SECONDS = 10;
/// A press waits this much longer for the program, which draws on real time and may lag behind.
constexpr double MARGIN_SECONDS = 0.2;
constexpr double SETTLING_SECONDS = 2;

void pointer(const Journey::Touch& touch) {
    QStringList arguments{"mousemove", QString::number(qRound(touch.point.x())),
                          QString::number(qRound(touch.point.y()))};
    if (touch.phase != Journey::Touch::Move)
        arguments << (touch.phase == Journey::Touch::Press ? "mousedown" : "mouseup") << "1";
    runTool("xdotool", arguments);
}

/// The generator picks another activity in each run, so states are told apart without it.
QString withoutActivity(const QString& state) {
    static const QRegularExpression activity("^/bg/maker/activity/[^/]+/");
    return QString(state).replace(activity, "/bg/maker/activity/*/");
}

void waitForState(RealApp& app, const QString& state) {
    const QString wanted = withoutActivity(state);
    while (withoutActivity(app.waitForLine(ENTERED).section(ENTERED, 1)) != wanted) {
    }
}

} // namespace

ScriptedTour::ScriptedTour(const Service& service, bool withVideo) {
    WindowedJourney journey(service);
    Journey& app = journey.app;
    double lastEvent = 0;
    log.onMessage.add(&app, [&](LogLevel, const QString& message) {
        if (message.startsWith(ENTERED))
            lastEvent = app.clock().now() / 1000;
    });
    app.touched = [&](const Journey::Touch& touch) {
        const double now = app.clock().now() / 1000;
        _steps.push_back({touch, app.state(), now - std::exchange(lastEvent, now)});
    };
    Tour(app, [](const QString&) {}).walk(withVideo);
    _end = app.state();
}

void ScriptedTour::walk(RealApp& app) const {
    QString state;
    QElapsedTimer sinceLast;
    sinceLast.start();
    for (const Step& step : _steps) {
        const bool isNewState = withoutActivity(step.state) != withoutActivity(state);
        if (isNewState) {
            waitForState(app, state = step.state);
            sinceLast.restart();
        }
        const bool isPress = step.touch.phase == Journey::Touch::Press;
        const double pause = isNewState && state.endsWith(VIDEO)
                                 ? VIDEO_SECONDS
                                 : std::min(step.pause, LONGEST_PAUSE) + (isPress ? MARGIN_SECONDS : 0);
        if (const double left = pause - static_cast<double>(sinceLast.nsecsElapsed()) / 1e9; left > 0)
            QThread::usleep(static_cast<unsigned long>(left * 1e6));
        pointer(step.touch);
        sinceLast.restart();
    }
    waitForState(app, _end);
    QThread::usleep(static_cast<unsigned long>(SETTLING_SECONDS * 1e6));
}

} // namespace dorplet
