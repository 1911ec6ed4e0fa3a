/*
 * Creates Qt's application object under a temporary message handler, and derives a window size
 * from the primary screen.
 */
#include "platform/runtime/Desktop.h"

#include <QScreen>
#include <cstdio>

namespace dorplet {

namespace {

/// Qt aborts after a fatal message, and has no other way of telling that there is no display.
void leaveOnFatalMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs("Could not open a window: no display is available. Run the app in a graphical session.\n", stderr);
        // Ends the process before Qt can abort, without running destructors.
        std::_Exit(EXIT_FAILURE);
    }
    if (type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

std::unique_ptr<QGuiApplication> connectToDisplay(char** argv) {
    // Static because Qt keeps a reference to the count for as long as the application lives.
    static int argumentCount = 1;
    const QtMessageHandler usualHandler = qInstallMessageHandler(leaveOnFatalMessage);
    auto application = std::make_unique<QGuiApplication>(argumentCount, argv);
    // From here on, a fatal message no longer means a missing display.
    qInstallMessageHandler(usualHandler);
    return application;
}

// Needs the application object, without which there is no primary screen.
QSize suitableScreenSize() {
    constexpr double share = 0.9;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize room = screen->availableSize() * screen->devicePixelRatio() * share;
    // A room of 1728 x 936 gives min(576, 468) = 468, and so 1404 x 936.
    return QSize(3, 2) * std::min(room.width() / 3, room.height() / 2);
}

} // namespace dorplet
