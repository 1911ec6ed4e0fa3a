/*
 * Collects a streamed reply in a byte array, which each new attempt empties before it opens the
 * stream.
 */
#include "platform/download/BinaryQueueLoader.h"

namespace dorplet {

BinaryQueueLoader::BinaryQueueLoader(HttpRequest request, QString id)
    : QueueLoaderBase(std::move(request), "BINARY", std::move(id)) {}

void BinaryQueueLoader::destroy() {
    QueueLoaderBase::destroy();
    _bytes.clear();
}

void BinaryQueueLoader::beginAttempt() {
    _bytes.clear();
    openStream();
}

} // namespace dorplet
