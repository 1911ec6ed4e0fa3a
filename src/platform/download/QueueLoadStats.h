#pragma once

#include <QtGlobal>

namespace dorplet {

/// How far one loader, or several together, have come.
struct QueueLoadStats {
    qint64 bytesLoaded = 0;
    /// 0 while unknown.
    qint64 bytesTotal = 0;
};

} // namespace dorplet
