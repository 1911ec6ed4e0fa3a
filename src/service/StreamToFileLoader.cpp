#include "service/StreamToFileLoader.h"

namespace dorplet {

StreamToFileLoader::StreamToFileLoader(File file, HttpRequest request, QString id)
    : QueueLoaderBase(std::move(request), "BINARY", std::move(id)), _file(std::move(file)) {}

void StreamToFileLoader::destroy() {
    QueueLoaderBase::destroy();
    _bytes.clear();
    _file = {};
}

void StreamToFileLoader::beginAttempt() {
    const File partial = partialFile(_file);
    partial.deleteFile();
    partial.append({});
    openStream();
}

void StreamToFileLoader::receive(const QByteArray& chunk) {
    partialFile(_file).append(chunk);
    _bytes = chunk;
}

void StreamToFileLoader::finishAttempt() {
    if (stats().bytesLoaded == 0)
        throw Error("The answer was empty (" + request().url + ")");
    partialFile(_file).moveTo(_file);
    // A queue keeps its finished loaders, which together would hold most of the download in memory.
    _bytes.clear();
}

} // namespace dorplet
