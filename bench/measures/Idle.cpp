#include "bench/measures/Measures.h"
#include "bench/support/Report.h"
#include "bench/support/Rig.h"
#include "model/ids/SecId.h"

#include <QThread>

namespace dorplet {

namespace {

constexpr int SECONDS_TO_SETTLE = 3;
constexpr int SECONDS_WATCHED = 9;

/// Where the buttons are on this screen, in pixels.
constexpr QPoint SEE_ALL(560, 800);
constexpr QPoint START(1380, 800);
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

void clickAfter(unsigned seconds, QPoint point) {
    QThread::sleep(seconds);
    runTool("xdotool", {"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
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
    const double bare = bareLoad();
    const Service service;
    report({"CPU on a still screen", "%", loadInBrowser(service), bare, "a bare window", 2});
    report({"the same after the generator has run", "%", loadAfterGenerator(service), bare, "a bare window", 2});
}

} // namespace dorplet
