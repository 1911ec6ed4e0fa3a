#pragma once

#include "bench/support/Program.h"
#include "platform/display/StageWindow.h"
#include "support/Journey.h"

namespace dorplet {

/// All of the X server's screen, so that a window's pixels are the screen's.
constexpr QSize SCREEN(1920, 1080);

/// Where the main screen's buttons are, in pixels.
constexpr QPoint SEE_ALL(560, 800);
constexpr QPoint START(1380, 800);

/// What the camera shows, in this process and in the program.
constexpr auto CAMERA_PICTURE = DORPLET_SAMPLE_CATALOGUE "/images/tube-rocket-intro.jpg";

/// The sample service in a process of its own, where its work is not counted as the app's.
class Service {
public:
    explicit Service(const QString& catalogue = DORPLET_SAMPLE_CATALOGUE);

    const QString& url() const { return _url; }

private:
    Program _program;
    QString _url;
};

/// The executable as it ships.
class RealApp : public Program {
public:
    RealApp(const Service& service, const QTemporaryDir& home, Log log = Log::Printed);

    /// Waits until the navigator grants the state, or one that begins so.
    void waitForState(const QString& path) { waitForLine("Tracking: " + path); }
};

/// The app in this process, on virtual time, with every frame painted into a real window.
struct WindowedJourney {
    explicit WindowedJourney(const Service& service);

    Journey app;
    StageWindow window;
};

/// Clicks the mouse at the point of the screen, after `seconds`.
void clickAfter(double seconds, QPoint point);

/// Waits until the middle of the screen shows the colour, or one close to it; with no window there it is black.
void waitForColor(QColor color);

} // namespace dorplet
