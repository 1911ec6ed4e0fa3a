/*
 * Keeps a set of loaders, listens to their progress and passes on a fresh sum each time one
 * reports.
 */
#include "platform/download/QueueStatsMonitor.h"

namespace dorplet {

void QueueStatsMonitor::add(const std::shared_ptr<QueueLoader>& loader) {
    _loaders.insert(loader);
    loader->onProgress.add(this, &QueueStatsMonitor::reportProgress);
}

void QueueStatsMonitor::remove(const std::shared_ptr<QueueLoader>& loader) {
    loader->onProgress.remove(this);
    _loaders.erase(loader);
}

QueueLoadStats QueueStatsMonitor::stats() const {
    QueueLoadStats sum;
    for (const auto& loader : _loaders) {
        sum.bytesLoaded += loader->stats().bytesLoaded;
        // An unknown total adds 0: 50 of 100 and 30 of unknown give 80 of 100.
        sum.bytesTotal += loader->stats().bytesTotal;
    }
    return sum;
}

} // namespace dorplet
