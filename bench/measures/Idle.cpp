#include "bench/measures/Measures.h"
#include "bench/support/Report.h"
#include "bench/support/Rig.h"
#include "model/ids/SecId.h"

#include <QThread>

namespace dorplet {

namespace {

constexpr int SECONDS_TO_SETTLE = 3;
constexpr int SECONDS_WATCHED = 9;
/// The still main screen is watched over longer spans, three of them, as the cogs turn all the while.
constexpr int SPAN_SECONDS = 10;
constexpr int SPANS = 3;

/// Where the buttons of the maker are, in pixels.
constexpr QPoint NEXT(1560, 945);
constexpr QPoint NEXT_PAGE(1050, 960);

/// The median second: now and then the character peeks in, and then the screen is not still.
double idleLoad(Program& program) {
    QThread::sleep(SECONDS_TO_SETTLE);
    Samples seconds(SECONDS_WATCHED);
    std::ranges::generate(seconds, [&] { return program.loadOverASecond(); });
    return median(seconds);
}

double bareLoad() {
    Program window("bare-window");
    return idleLoad(window);
}

struct Load {
    double percent = 0;
    double wakeupsPerSecond = 0;
};

/// The medians of a few spans, each the whole of the threads' use.
Load stillLoad(Program& program) {
    QThread::sleep(SECONDS_TO_SETTLE);
    Samples percents, wakeups;
    for (int span = 0; span < SPANS; ++span) {
        const Usage before = program.usage();
        const double start = program.milliseconds();
        QThread::sleep(SPAN_SECONDS);
        const Usage after = program.usage();
        const double elapsed = program.milliseconds() - start;
        percents.push_back(100 * (after.cpuMilliseconds - before.cpuMilliseconds) / elapsed);
        wakeups.push_back(1000 * static_cast<double>(after.wakeups - before.wakeups) / elapsed);
    }
    return {median(percents), median(wakeups)};
}

/// On a later start, with the catalogue already stored.
Load loadOnMainScreen(const Service& service) {
    const QTemporaryDir home;
    RealApp(service, home).waitForLine("Update succeeded");
    RealApp app(service, home);
    app.waitForState(QString(SecId::MAIN_SCREEN) + '\t');
    return stillLoad(app);
}

void clickOnMainScreen(RealApp& app, QPoint button) {
    app.waitForState(QString(SecId::MAIN_SCREEN) + '\t');
    clickAfter(3, button);
}

double loadInBrowser(const Service& service) {
    const QTemporaryDir home;
    RealApp app(service, home);
    clickOnMainScreen(app, SEE_ALL);
    app.waitForState(SecId::ALL_ACTIVITIES);
    return idleLoad(app);
}

double loadAfterGenerator(const Service& service) {
    const QTemporaryDir home;
    RealApp app(service, home);
    clickOnMainScreen(app, START);
    for (const char* state : {SecId::MAKER_LOCATION, SecId::MAKER_DURATION, SecId::MAKER_GENERATOR}) {
        app.waitForState(state);
        clickAfter(7, NEXT);
    }
    app.waitForState("/bg/maker/activity/");
    // On the first page this button pulses.
    clickAfter(4, NEXT_PAGE);
    return idleLoad(app);
}

} // namespace

void measureIdle() {
    const Service service;
    const Load main = loadOnMainScreen(service);
    const Load bareWindow = [] {
        Program window("bare-window");
        return stillLoad(window);
    }();
    const QString baseline = "a bare window";
    report({QString("CPU on the still main screen, %1 s").arg(SPAN_SECONDS), "%", main.percent, bareWindow.percent,
            baseline, 1});
    report({"its wakeups", "/s", main.wakeupsPerSecond, bareWindow.wakeupsPerSecond, baseline});

    const double bare = bareLoad();
    report({"CPU on a still screen", "%", loadInBrowser(service), bare, "a bare window", 2});
    report({"the same after the generator has run", "%", loadAfterGenerator(service), bare, "a bare window", 2});
}

} // namespace dorplet
