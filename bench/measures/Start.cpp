/*
 * Times how soon the app shows its launch image and how soon it has finished booting, both against
 * the first frame of a bare window. What is on screen is recognised by its colour, the end of the
 * boot by a line in the app's log.
 */
#include "bench/measures/Measures.h"
#include "bench/support/Report.h"
#include "bench/support/Rig.h"

#include <QCoreApplication>

namespace dorplet {

namespace {

constexpr int REPEATS = 31;

QColor middleOfLaunchImage() {
    const QImage image(QCoreApplication::applicationDirPath() + "/package/Default-LandscapeLeft@2x.png");
    return image.pixelColor(image.rect().center());
}

} // namespace

void measureStart() {
    const Service service;
    const QTemporaryDir home;
    const QColor launchColor = middleOfLaunchImage();
    // An untimed first run in the same home folder stores the catalogue, so the timed launches
    // below all find it there.
    RealApp(service, home).waitForLine("Update succeeded");

    // In turns, so that whatever else the machine does falls on both alike.
    Samples bare, launchImage, boot;
    for (int repeat = 0; repeat < REPEATS; ++repeat) {
        // The screen must be black again before each launch, or the colour left by the previous
        // window would end the next wait at once.
        waitForColor(Qt::black);
        {
            const Program window("bare-window");
            waitForColor(Qt::white);
            bare.push_back(window.milliseconds());
        }
        waitForColor(Qt::black);
        RealApp app(service, home);
        waitForColor(launchColor);
        // Both readings belong to one launch, so the boot time includes the time to the launch
        // image.
        launchImage.push_back(app.milliseconds());
        app.waitForLine("Removing splash from app root");
        boot.push_back(app.milliseconds());
    }

    const QString baseline = "a bare window's first frame";
    report({"launch image on screen", "ms", median(launchImage), median(bare), baseline, 0, 1.5});
    report({"boot complete, catalogue stored", "ms", median(boot), median(bare), baseline, 0, 5});
}

} // namespace dorplet
