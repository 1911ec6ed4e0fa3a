#include "bench/measures/Measures.h"
#include "bench/support/LargeCatalogue.h"
#include "bench/support/Report.h"
#include "controller/service/CatalogueImages.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace dorplet {

using namespace std::chrono_literals;

namespace {

constexpr int REPEATS = 3;
constexpr int ACTIVITIES = 500;
constexpr int SMALLER_BY = 4;

/// The images of the catalogue, as curl's config lists them, to be fetched into `folder`.
File requestList(const LargeCatalogue& catalogue, const QTemporaryDir& folder) {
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
    return list;
}

/// The same images into the same file system, ten at a time, by a program of its own from its start to its end.
double toolMilliseconds(const LargeCatalogue& catalogue, const QString& tool, QStringList arguments) {
    const QTemporaryDir folder;
    arguments << requestList(catalogue, folder).nativePath();
    QElapsedTimer timer;
    timer.start();
    runTool(tool, arguments);
    return static_cast<double>(timer.elapsed());
}

double curlMilliseconds(const LargeCatalogue& catalogue) {
    return toolMilliseconds(catalogue, "curl",
                            {"--parallel", "--parallel-max", "10", "--no-progress-meter", "--fail", "--fail-early",
                             "--noproxy", "*", "--config"});
}

double qtMilliseconds(const LargeCatalogue& catalogue) {
    return toolMilliseconds(catalogue, QCoreApplication::applicationDirPath() + "/qt-download", {});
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

    Samples curl, qt, app, appOnSmall;
    for (int repeat = 0; repeat < REPEATS; ++repeat) {
        curl.push_back(curlMilliseconds(large));
        qt.push_back(qtMilliseconds(large));
        app.push_back(appMilliseconds(large));
        appOnSmall.push_back(appMilliseconds(small));
    }
    report({"download of 500 activities, 5,000 images", "ms", median(app), median(qt), "a minimal Qt program", 0, 1.3});
    report({"the same by the minimal Qt program", "ms", median(qt), median(curl), "curl, ten at a time"});
    report({"the same, linear in size", "ms", median(app), median(appOnSmall), "a quarter of the catalogue", 0,
            SMALLER_BY * 1.1});
}

} // namespace dorplet
