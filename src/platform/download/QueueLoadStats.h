#pragma once

#include <QtGlobal>

namespace dorplet {

/// How far one loader, or several together, have come.
struct QueueLoadStats {
    /// From 0 to 1; 0 while the total is unknown.
    double progress() const { return bytesTotal > 0 ? qMin(1.0, static_cast<double>(bytesLoaded) / bytesTotal) : 0; }

    qint64 bytesLoaded = 0;
    qint64 bytesTotal = 0;
};

} // namespace dorplet
