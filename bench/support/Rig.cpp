/*
 * Sets up what a benchmark runs against: the service in another process, the app as a separate
 * program or inside this one, and a real mouse and screen to drive and observe it. A Service comes
 * first, since both forms of the app need its URL.
 */
#include "bench/support/Rig.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

namespace dorplet {

using namespace std::chrono_literals;

// The port is known only from the program's output: the last word of its "Serving" line becomes
// the URL. _program must stay declared before _url, which is read from it.
Service::Service(const QString& catalogue)
    : _program("sample-service", {"--catalogue", catalogue, "--port", "0"}),
      _url(_program.waitForLine("Serving").section(' ', -1)) {}

RealApp::RealApp(const Service& service, const QTemporaryDir& home, Log log)
    : Program("dorplet",
              {"--service", service.url(), "--home", home.path(), "--renderer", "raster", "--language", "en-GB",
               "--screen", QString("%1x%2").arg(SCREEN.width()).arg(SCREEN.height()), "--camera", CAMERA_PICTURE},
              log) {}

WindowedJourney::WindowedJourney(const Service& service)
    : app({.screen = SCREEN,
           .platform = LaunchOptions::Platform::Desktop,
           .service = service.url(),
           .camera = CAMERA_PICTURE}),
      window(app.stage(), "Bench", StageWindow::Renderer::Raster) {
    if (!app.clock().waitUntil([this] { return window.paintedFrames() > 0; }))
        throw Error("The window does not open.");
}

void clickAfter(double seconds, QPoint point) {
    QThread::usleep(static_cast<unsigned long>(seconds * 1e6));
    runTool("xdotool", {"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

void waitForColor(QColor color) {
    // The differences of the three channels are added up and must stay below this: 8, 8 and 7
    // pass, three times 8 does not.
    constexpr int TOLERANCE = 24;
    QColor shown;
    for (const QDeadlineTimer deadline(30s); !deadline.hasExpired(); QThread::usleep(250)) {
        const QPixmap pixel =
            QGuiApplication::primaryScreen()->grabWindow(0, SCREEN.width() / 2, SCREEN.height() / 2, 1, 1);
        shown = pixel.toImage().pixelColor(0, 0);
        if (std::abs(shown.red() - color.red()) + std::abs(shown.green() - color.green()) +
                std::abs(shown.blue() - color.blue()) <
            TOLERANCE)
            return;
    }
    throw Error("The screen never showed " + color.name() + ", but " + shown.name() + '.');
}

} // namespace dorplet
