/*
 * Walks the loaders with one index, _next, and opens transfers while fewer than the limit run;
 * each end of a transfer calls fillConnections again. A failed loader lies behind the index, so
 * the queue tries it again only after stop and start, and can't complete until then.
 */
#include "platform/download/AssetQueue.h"

namespace dorplet {

void AssetQueue::add(std::shared_ptr<QueueLoader> loader) {
    loader->onComplete.add(this, [this, id = loader->id()] { childCompleted(id); });
    loader->onError.add(this, &AssetQueue::childFailed);
    _loaders.push_back(std::move(loader));
    fillConnections();
}

void AssetQueue::start() {
    _isStarted = true;
    fillConnections();
}

void AssetQueue::stop() {
    for (const auto& loader : _loaders)
        loader->stop();
    _completion.stop();
    _isStarted = false;
    _next = _numRunning = 0;
}

void AssetQueue::destroy() {
    stop();
    for (const auto& loader : std::exchange(_loaders, {}))
        loader->destroy();
    _numLoaded = 0;
    onChildComplete.removeAll();
    onComplete.removeAll();
    onError.removeAll();
}

void AssetQueue::fillConnections() {
    if (!_isStarted)
        return;
    for (; _numRunning < _numConnections && _next < numLoaders(); ++_next) {
        if (QueueLoader& loader = *_loaders[_next]; loader.status() != QueueLoader::Status::Loaded) {
            ++_numRunning;
            loader.start();
        }
    }
    // The report goes through the timer, so that adding another loader can still take it back. An
    // empty queue completes too.
    if (_numLoaded == numLoaders())
        _completion.once(0, [this] { onComplete.dispatch(); });
    else
        _completion.stop();
}

void AssetQueue::childCompleted(const QString& id) {
    --_numRunning;
    ++_numLoaded;
    fillConnections();
    // Comes last, for a listener may delete the queue.
    onChildComplete.dispatch(id);
}

void AssetQueue::childFailed(const QString& reason) {
    --_numRunning;
    // The listeners come first: they may stop the queue before it opens another transfer.
    const Watch alive = watch();
    onError.dispatch(reason);
    if (!alive.expired())
        fillConnections();
}

} // namespace dorplet
