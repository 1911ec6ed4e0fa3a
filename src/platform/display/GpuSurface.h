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

    /// Announces the first context, or the one that replaces a lost one.
    void announceContext() { dispatchEvent(Event(CONTEXT_CREATE)); }

private:
    QString _driverDescription = QStringLiteral("no window");
};

} // namespace dorplet
