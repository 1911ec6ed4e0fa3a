#include "service/StreamToFileLoader.h"

#include "framework/logging/Log.h"
#include "service/PictureEnd.h"

#include <QCryptographicHash>
#include <QFile>

namespace dorplet {

namespace {

QByteArray digestOf(QIODevice& body) {
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(&body);
    return digest.result();
}

} // namespace

StreamToFileLoader::StreamToFileLoader(File file, HttpRequest request, QString id)
    : QueueLoaderBase(std::move(request), "BINARY", std::move(id)), _file(std::move(file)) {}

void StreamToFileLoader::destroy() {
    QueueLoaderBase::destroy();
    _partial.reset();
    _bytes.clear();
    _file = {};
}

void StreamToFileLoader::beginAttempt() {
    _unfinishedBefore = std::exchange(_unfinished, {});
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
    const File partial = partialFile(_file);
    const Wholeness wholeness = wholenessOf(partial);
    if (wholeness == Wholeness::CUT)
        throw Error("The picture was cut short (" + request().url + ")");
    // Marked before it takes the name, and unmarked only after a whole one has, so that no cut leaves it unmarked.
    const File unproven = unprovenFile(_file);
    if (wholeness == Wholeness::REPEATED)
        unproven.write({});
    partial.moveTo(_file);
    if (wholeness == Wholeness::PROVEN)
        unproven.deleteFile();
    // A queue keeps its finished loaders, which together would hold most of the download in memory.
    _bytes.clear();
}

void StreamToFileLoader::discardAttempt() {
    _partial.reset();
    _bytes.clear();
    // A destroyed loader has let go of its file: there is nothing of its own left to delete.
    if (status() == Status::Destroyed)
        return;
    const File partial = partialFile(_file);
    try {
        _file.deleteFile();
        // An attempt that brought nothing leaves its empty file, which takes no room and tells the next download that
        // a cache on the way may have to be passed.
        if (partial.size() > 0)
            partial.deleteFile();
    } catch (const IoError& error) {
        log.warn(error.message());
    }
}

StreamToFileLoader::Wholeness StreamToFileLoader::wholenessOf(const File& partial) {
    // A compressed body counts the bytes it unpacks to, which are seldom as many as were announced for it.
    if (const QueueLoadStats loaded = stats(); loaded.bytesTotal > 0 && loaded.bytesLoaded == loaded.bytesTotal)
        return Wholeness::PROVEN;
    QFile body(partial.nativePath());
    if (!body.open(QIODevice::ReadOnly))
        throw IoError("Could not read " + partial.nativePath() + ": " + body.errorString());
    if (holdsWholePicture(body))
        return Wholeness::PROVEN;
    body.seek(0);
    _unfinished = digestOf(body);
    // The same bytes twice in a row are what the service holds.
    return _unfinished == _unfinishedBefore ? Wholeness::REPEATED : Wholeness::CUT;
}

} // namespace dorplet
