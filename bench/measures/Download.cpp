#include "bench/measures/Measures.h"
#include "bench/support/LargeCatalogue.h"
#include "bench/support/Report.h"
#include "controller/service/CatalogueImages.h"

#include <QDeadlineTimer>
#include <QThread>

namespace dorplet {

using namespace std::chrono_literals;

namespace {

constexpr int REPEATS = 3;
constexpr int ACTIVITIES = 500;
constexpr int SMALLER_BY = 4;

/// The same images into the same file system.
double curlMilliseconds(const LargeCatalogue& catalogue) {
    const QTemporaryDir folder;
    QString requests;
    const CatalogueImages images(catalogue.document(), 1);
    for (const ImageRecord& image : images.records()) {
        requests += QString("url = %1files/thumb/%2/%3/%4/auto\noutput = %5\n")
                        .arg(catalogue.service().url(), image.serviceId)
                        .arg(image.size.width())
                        .arg(image.size.height())
                        .arg(folder.filePath(image.storedId));
    }
    const File list(folder.filePath("requests"));
    list.write(requests.toUtf8());

    QElapsedTimer timer;
    timer.start();
    runTool("curl", {"--parallel", "--parallel-max", "10", "--no-progress-meter", "--fail", "--fail-early", "--noproxy",
                     "*", "--config", list.nativePath()});
    return static_cast<double>(timer.elapsed());
}

void waitForFile(const QString& path) {
    for (const QDeadlineTimer deadline(2min); !QFile::exists(path); QThread::msleep(5)) {
        if (deadline.hasExpired())
            throw Error("The app never made " + path);
    }
}

/// From when the app has the list, as curl has, until it has put every image in its place and stored the catalogue.
double appMilliseconds(const LargeCatalogue& catalogue) {
    const QTemporaryDir home;
    const RealApp app(catalogue.service(), home, Program::Log::Silent);
    waitForFile(home.filePath("storage/tmp"));
    const double start = app.milliseconds();
    waitForFile(home.filePath("storage/data/activities.dat"));
    return app.milliseconds() - start;
}

} // namespace

void measureDownload() {
    const LargeCatalogue large(ACTIVITIES);
    const LargeCatalogue small(ACTIVITIES / SMALLER_BY);
    // Lets the services resize their pictures.
    curlMilliseconds(large);
    curlMilliseconds(small);

    Samples curl, app, appOnSmall;
    for (int repeat = 0; repeat < REPEATS; ++repeat) {
        curl.push_back(curlMilliseconds(large));
        app.push_back(appMilliseconds(large));
        appOnSmall.push_back(appMilliseconds(small));
    }
    report({"download of 500 activities, 5,000 images", "ms", median(app), median(curl), "curl, ten at a time", 0, 2});
    report({"the same, linear in size", "ms", median(app), median(appOnSmall), "a quarter of the catalogue", 0,
            SMALLER_BY * 1.1});
}

} // namespace dorplet
