#pragma once

#include "platform/tween/TweenEngine.h"

#include <QPointF>

namespace dorplet {

/// Rattles a screen. However its shakes overlap, the screen ends where it stood before them.
class Shaker {
public:
    explicit Shaker(DisplayObject& screen) : _screen(screen) {}

    /// Jerks `runs` times towards one random offset of 1 to 1 + `reach` on each axis and comes back, which takes
    /// (runs + 2) tenths of a second. It replaces a running shake, unless that one has more runs.
    void shake(int runs, QPointF reach);
    /// The same, and then calls `done` in place of any such call still to come.
    void shake(int runs, QPointF reach, Callback done);

private:
    DisplayObject& _screen;
    QPointF _home;
    int _runs = 0;
    TweenHandle _jerks;
    TweenHandle _return;
    TweenHandle _done;
};

} // namespace dorplet
