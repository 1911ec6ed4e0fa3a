#pragma once

#include "platform/core/EventDispatcher.h"

namespace dorplet {

/// What the GPU layer is drawn on.
class GpuSurface : public EventDispatcher {
public:
    static inline const QString CONTEXT_CREATE = QStringLiteral("gpuContextCreate");

    /// Holds the word "software" when a window draws without a GPU.
    const QString& driverDescription() const { return _driverDescription; }
    void setDriverDescription(const QString& description) { _driverDescription = description; }

    /// A window keeps the surface waiting until its first picture, the launch image, is on screen.
    void waitForWindow() { _waitsForWindow = true; }
    void windowHasPainted() {
        if (std::exchange(_waitsForWindow, false))
            _windowPainted.dispatch();
    }
    /// Calls back at once, unless a window keeps the surface waiting.
    void whenAvailable(Trackable* owner, const Callback& callback) {
        if (_waitsForWindow)
            _windowPainted.addOnce(owner, callback);
        else
            callback();
    }

    /// Announces the first context, or the one that replaces a lost one.
    void announceContext() { dispatchEvent(Event(CONTEXT_CREATE)); }

private:
    QString _driverDescription = QStringLiteral("no window");
    bool _waitsForWindow = false;
    TypedSignal<> _windowPainted;
};

} // namespace dorplet
