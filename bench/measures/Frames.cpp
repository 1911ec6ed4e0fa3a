#include "bench/measures/Measures.h"
#include "bench/support/LargeCatalogue.h"
#include "bench/support/Report.h"
#include "bench/support/Rig.h"
#include "model/ids/SecId.h"
#include "support/Sandbox.h"
#include "support/Tour.h"
#include "view/activities/ActivityItemView.h"
#include "view/activities/ItemRenderer.h"
#include "view/activities/PickerRenderer.h"

#include <QLoggingCategory>
#include <QThread>
#include <ctime>

namespace dorplet {

namespace {

constexpr double BUDGET = 16;
constexpr double FRAME = 1000.0 / 60;
constexpr int BROWSED = 1000;

/// How long the still main screen is watched, and how long the grid glides after each fling, in seconds.
constexpr int COGS_WATCHED = 5;
constexpr int FLINGS = 5;
constexpr double GLIDE = 1;

Q_LOGGING_CATEGORY(slowFrames, "bench", QtInfoMsg)

double millisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double now() {
    return millisecondsOn(CLOCK_MONOTONIC);
}

/// The pictures that reach the screen, as the X server reports them to a program of its own.
class ScreenWatch {
public:
    ScreenWatch() : _program("frame-watch") { _program.waitForLine("Watching"); }

    /// When each picture so far came, on the monotonic clock.
    const Samples& pictures() {
        for (const QString& line : _program.linesSoFar()) {
            if (line.startsWith("picture "))
                _pictures.push_back(line.section(' ', 1).toDouble());
        }
        return _pictures;
    }

private:
    Program _program;
    Samples _pictures;
};

struct Cadence {
    double perSecond = 0;
    double longestGap = 0;
};

/// The pictures in the spans of time while something moves: how many come a second from the first to the last of
/// each span, and the longest wait between two of them.
Cadence cadenceIn(const Samples& pictures, const std::vector<std::pair<double, double>>& moving) {
    double count = 0;
    double shown = 0;
    Cadence cadence;
    for (const auto& [start, end] : moving) {
        Samples inside;
        std::ranges::copy_if(pictures, std::back_inserter(inside),
                             [&](double time) { return time >= start && time <= end; });
        if (inside.size() < 2)
            throw Error("Nothing moved on the screen.");
        count += static_cast<double>(inside.size() - 1);
        shown += inside.back() - inside.front();
        for (std::size_t next = 1; next < inside.size(); ++next)
            cadence.longestGap = std::max(cadence.longestGap, inside[next] - inside[next - 1]);
    }
    cadence.perSecond = 1000 * count / shown;
    return cadence;
}

/// The shipped app on a later start, driven by the mouse: the turning cogs of the main screen, the opening of the
/// browser and flings down its grid.
Cadence tourSeenFromOutside() {
    const Service service;
    const QTemporaryDir home;
    RealApp(service, home).waitForLine("Update succeeded");
    RealApp app(service, home);
    app.waitForState(QString(SecId::MAIN_SCREEN) + '\t');
    QThread::sleep(2);

    ScreenWatch watch;
    std::vector<std::pair<double, double>> moving;
    const auto whileMoving = [&](const std::function<void()>& action) {
        const double start = now();
        action();
        moving.emplace_back(start, now());
    };
    whileMoving([] { QThread::sleep(COGS_WATCHED); });
    whileMoving([&] {
        clickAfter(0, SEE_ALL);
        app.waitForState(SecId::ALL_ACTIVITIES);
        QThread::sleep(2);
    });
    for (int fling = 0; fling < FLINGS; ++fling) {
        whileMoving([] {
            runTool("xdotool", QString("mousemove 960 1000 mousedown 1 sleep 0.03 mousemove 960 900 sleep 0.03 "
                                       "mousemove 960 800 sleep 0.03 mousemove 960 700 mouseup 1")
                                   .split(' '));
            QThread::usleep(static_cast<unsigned long>(GLIDE * 1e6));
        });
    }
    return cadenceIn(watch.pictures(), moving);
}

/// Times all that the app's thread does from one frame to the next. Make it after the window, which paints first.
class FrameTimer : public Trackable {
public:
    FrameTimer() {
        Scheduler::current().enterFrame.add(this, &FrameTimer::begin);
        Scheduler::current().exitFrame.add(this, &FrameTimer::end);
    }

    Samples times;

private:
    /// Until here it counts processor time: virtual time waits for the workers, which the real app never does.
    void begin() {
        _handlers = millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - _lastEnd;
        _drawingSince = millisecondsOn(CLOCK_MONOTONIC);
    }

    void end() {
        times.push_back(_handlers + millisecondsOn(CLOCK_MONOTONIC) - _drawingSince);
        if (times.back() > BUDGET)
            qCDebug(slowFrames, "%.1f ms, of which %.1f before drawing", times.back(), _handlers);
        _lastEnd = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
    }

    double _lastEnd = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
    double _handlers = 0;
    double _drawingSince = 0;
};

/// An empty stage that changes its colour on every frame.
Samples plainFrames() {
    Sandbox sandbox;
    Stage stage(SCREEN);
    const StageWindow window(stage, "Bench", StageWindow::Renderer::Raster);
    sandbox.clock.waitUntil([&] { return window.paintedFrames() > 0; });
    const FrameTimer timer;
    for (QRgb color = 0; color < 600; ++color) {
        stage.setColor(color);
        sandbox.clock.advance(FRAME);
    }
    return timer.times;
}

Samples tourFrames() {
    const Service service;
    WindowedJourney journey(service);
    Journey& app = journey.app;
    FrameTimer timer;

    // Replies and video frames come in real time, so while they do the clock keeps to it.
    app.clock().setWaitsForOutside(false);
    app.clock().exitFrame.add(&timer, [&] {
        const NavState state = app.state();
        if (state.contains(SecId::FIRST_TIME_DOWNLOAD) || state.contains(SecId::VIDEO("*")))
            QThread::usleep(static_cast<unsigned long>(1000 * std::max(0.0, FRAME - timer.times.back())));
    });
    Tour(app, [](const QString& sight) { qCDebug(slowFrames) << "reached" << sight; }).walk();
    return timer.times;
}

/// A browser of many activities, from its first opening on: a choice of each picker, and flings down its grid.
Samples browserFrames() {
    const LargeCatalogue catalogue(BROWSED);
    WindowedJourney journey(catalogue.service());
    Journey& app = journey.app;
    app.waitFor(SecId::MAIN_SCREEN, 3600);
    app.wait(3);

    const FrameTimer timer;
    app.jumpTo(SecId::ALL_ACTIVITIES);
    if (app.findAll<ActivityItemView>().size() != BROWSED)
        throw Error("The browser does not show every activity.");
    const auto pick = [&](int picker, const QVariant& value) {
        app.tap(*app.findAll<PickerRenderer>().at(picker));
        app.wait(0.5);
        const std::vector<ItemRenderer*> rows = app.findAll<ItemRenderer>();
        const auto row = std::ranges::find(rows, value, &ItemRenderer::value);
        if (row == rows.end())
            throw Error("The picker has no row for " + value.toString());
        app.tap(**row);
        app.wait(1);
    };
    pick(0, "anywhere");
    pick(1, 20);
    for (int fling = 0; fling < 10; ++fling) {
        app.drag({960, 1100}, {960, 400}, 0.1);
        app.wait(1);
    }
    if (app.state() != SecId::ALL_ACTIVITIES)
        throw Error("The browser has closed.");
    return timer.times;
}

} // namespace

void measureBrowser() {
    const Samples frames = browserFrames();
    report({QString("frame time in a browser of %L1 activities, the longest").arg(BROWSED), "ms", quantile(frames, 1),
            quantile(plainFrames(), 1), "a window filled with one colour", 100});
}

void measureFrames() {
    const Cadence seen = tourSeenFromOutside();
    report({"pictures on screen while something moves", "/s", seen.perSecond, 30, "the app's frame rate", 0, 0});
    report({"the longest wait for one", "ms", seen.longestGap, 1000.0 / 30, "one frame", 100});

    const Samples tour = tourFrames();
    const Samples plain = plainFrames();
    const QString baseline = "a window filled with one colour";
    report({QString("frame time, 99% of the tour's %1").arg(tour.size()), "ms", quantile(tour, 0.99),
            quantile(plain, 0.99), baseline, BUDGET});
    report({"frame time, the longest", "ms", quantile(tour, 1), quantile(plain, 1), baseline, 100});
}

} // namespace dorplet
