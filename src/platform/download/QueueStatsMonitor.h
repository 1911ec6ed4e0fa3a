#pragma once

#include "platform/download/QueueLoader.h"

#include <set>

namespace dorplet {

/// Adds up the progress of the loaders it is given.
class QueueStatsMonitor : public Trackable {
public:
    void add(const std::shared_ptr<QueueLoader>& loader);
    void remove(const std::shared_ptr<QueueLoader>& loader);

    int numLoaders() const { return static_cast<int>(_loaders.size()); }
    QueueLoadStats stats() const;

    /// Carries the sum, whenever one of the loaders reports progress.
    TypedSignal<QueueLoadStats> onProgress;

private:
    void reportProgress() { onProgress.dispatch(stats()); }

    std::set<std::shared_ptr<QueueLoader>> _loaders;
};

} // namespace dorplet
