/*
 * Takes two views of memory: the peak over a scripted tour, set against that of a bare window, and
 * the growth while one app opens many activities in a row. The peaks come from the tour in this
 * process and from the shipped app as a separate program. The growth is read from this process
 * alone, which hosts the app, by comparing a stretch of openings near the start with one at the
 * end.
 */
#include "bench/measures/Measures.h"
#include "bench/support/LargeCatalogue.h"
#include "bench/support/Report.h"
#include "bench/support/ScriptedTour.h"
#include "model/ActivityModel.h"
#include "model/ids/SecId.h"

#include <QCoreApplication>

namespace dorplet {

namespace {

constexpr int OPENED = 100;
/// The readings are medians over this many activities, as the memory in use swings with each.
constexpr int STRETCH = 10;
/// What the readings differ by when nothing grows.
constexpr double NOISE_MB = 2;

double ownMegabytes(const QString& field) {
    return megabytesOf(QCoreApplication::applicationPid(), field);
}

double barePeak() {
    const Program window("bare-window");
    // The peak is read only once the window has painted, or it would miss the memory that the
    // first picture takes.
    waitForColor(Qt::white);
    return megabytesOf(window.id(), "VmHWM");
}

} // namespace

void measureMemory() {
    const double bare = barePeak();
    const Service service;
    std::optional<double> here;
    for (const bool withVideo : {false, true}) {
        // The pass without video has to come first: the peak of a process never falls, and
        // value_or below keeps the reading of that first pass.
        const ScriptedTour tour(service, withVideo);
        // Once this process has walked it with video, its peak is no longer the tour's alone.
        here = here.value_or(ownMegabytes("VmHWM"));

        const QTemporaryDir home;
        RealApp app(service, home);
        tour.walk(app);
        report({withVideo ? "peak memory over the tour, 10 s of video" : "peak memory over the tour, without video",
                "MB", megabytesOf(app.id(), "VmHWM"), bare, "a bare window", withVideo ? 200.0 : 150.0});
    }
    report({"the same without video, in this process", "MB", *here, bare, "a bare window", 200});
}

void measureGrowth() {
    // 120 activities, one for each opening: 10 to warm up, 10 read as before, 90 between, 10 read
    // as after. The two readings cover openings 10 to 19 and 110 to 119, so they lie 100 apart.
    const LargeCatalogue catalogue(2 * STRETCH + OPENED);
    WindowedJourney journey(catalogue.service());
    Journey& app = journey.app;
    app.toMainScreen();

    int opened = 0;
    const auto memoryWhileOpening = [&](int count) {
        Samples readings;
        // The count runs on from call to call, so no activity is opened twice; the end is fixed
        // before the loop moves it.
        for (const int end = opened + count; opened < end; ++opened) {
            app.jumpTo(SecId::ALL_ACTIVITIES);
            app.get<ActivityModel>().selectActivityById(LargeCatalogue::idOf(opened));
            app.jumpTo(SecId::MAKER_ACTIVITY(LargeCatalogue::idOf(opened)));
            app.waitFor(SecId::MAKER_ACTIVITY(LargeCatalogue::idOf(opened)));
            readings.push_back(ownMegabytes("VmRSS"));
        }
        return median(readings);
    };
    memoryWhileOpening(STRETCH);
    const double before = memoryWhileOpening(STRETCH);
    memoryWhileOpening(OPENED - STRETCH);
    const double after = memoryWhileOpening(STRETCH);
    report({QString("memory after %1 more activities").arg(OPENED), "MB", after, before, "before them",
            before + NOISE_MB});
}

} // namespace dorplet
