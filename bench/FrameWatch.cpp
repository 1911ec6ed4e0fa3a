// Watches the X server's screen from outside and prints a line for every picture that reaches it: the milliseconds of
// the monotonic clock at which the server reported the change. Drawing that arrives within a few milliseconds of the
// last counts as the same picture, since a window may send one frame in several rectangles.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <cstdio>
#include <ctime>

namespace {

constexpr double SAME_PICTURE_MS = 4;

double monotonicMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

int main() {
    Display* const display = XOpenDisplay(nullptr);
    int eventBase = 0;
    int errorBase = 0;
    if (!display || !XDamageQueryExtension(display, &eventBase, &errorBase)) {
        std::fputs("The display has no damage extension.\n", stderr);
        return 1;
    }
    const Damage damage = XDamageCreate(display, DefaultRootWindow(display), XDamageReportNonEmpty);
    std::printf("Watching\n");
    std::fflush(stdout);

    double lastChange = -SAME_PICTURE_MS;
    for (XEvent event; XNextEvent(display, &event) == 0;) {
        if (event.type != eventBase + XDamageNotify)
            continue;
        XDamageSubtract(display, damage, None, None);
        const double now = monotonicMilliseconds();
        if (now - lastChange >= SAME_PICTURE_MS) {
            std::printf("picture %.3f\n", now);
            std::fflush(stdout);
        }
        lastChange = now;
    }
    return 0;
}
