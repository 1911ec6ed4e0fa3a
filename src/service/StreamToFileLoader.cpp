#include "service/StreamToFileLoader.h"

namespace dorplet {

StreamToFileLoader::StreamToFileLoader(File file, HttpRequest request, QString id)
    : QueueLoaderBase(std::move(request), "BINARY", std::move(id)), _file(std::move(file)) {}

void StreamToFileLoader::destroy() {
    QueueLoaderBase::destroy();
    _partial.reset();
    _bytes.clear();
    _file = {};
}

void StreamToFileLoader::beginAttempt() {
    _partial.reset();
    _partial.emplace(partialFile(_file));
    openStream();
}

void StreamToFileLoader::receive(const QByteArray& chunk) {
    _partial->append(chunk);
    _bytes = chunk;
}

void StreamToFileLoader::finishAttempt() {
    if (stats().bytesLoaded == 0)
        throw Error("The answer was empty (" + request().url + ")");
    _partial.reset();
    partialFile(_file).moveTo(_file);
    // A queue keeps its finished loaders, which together would hold most of the download in memory.
    _bytes.clear();
}

} // namespace dorplet
