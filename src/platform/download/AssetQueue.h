#pragma once

#include "platform/core/Timer.h"
#include "platform/download/QueueLoader.h"

namespace dorplet {

/// Runs loaders in the order they were added, a limited number at a time. It completes only when every one has loaded.
/// A listener may stop or delete the queue.
class AssetQueue : public Trackable {
public:
    explicit AssetQueue(int numConnections) : _numConnections(numConnections) {}
    ~AssetQueue() { stop(); }

    /// Takes a loader that has not been started.
    void add(std::shared_ptr<QueueLoader> loader);

    /// Starts, or goes on with, every loader that has not loaded.
    void start();
    /// Stops every transfer.
    void stop();
    /// Stops, destroys the loaders and lets go of the listeners.
    void destroy();

    int numLoaders() const { return static_cast<int>(_loaders.size()); }
    int numLoaded() const { return _numLoaded; }

    /// Carries the loader's id.
    TypedSignal<QString> onChildComplete;
    TypedSignal<> onComplete;
    /// A loader has failed its last attempt, for this reason; the others go on.
    TypedSignal<QString> onError;

private:
    void fillConnections();
    void childCompleted(const QString& id);
    void childFailed(const QString& reason);

    int _numConnections;
    std::vector<std::shared_ptr<QueueLoader>> _loaders;
    int _next = 0;
    int _numRunning = 0;
    int _numLoaded = 0;
    bool _isStarted = false;
    Timer _completion;
};

} // namespace dorplet
