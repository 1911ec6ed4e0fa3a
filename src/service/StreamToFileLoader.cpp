#include "service/StreamToFileLoader.h"

namespace dorplet {

namespace {

constexpr qsizetype SIGNATURE_SIZE = 8;
constexpr qsizetype END_SIZE = 12;

/// The bytes that open a format, and those that close it.
struct PictureFormat {
    QByteArrayView signature;
    QByteArrayView end;
};

/// A PNG ends in its empty IEND chunk, CRC included; a JPEG in its end-of-image marker; a GIF in its trailer.
constexpr PictureFormat FORMATS[] = {
    {"\x89PNG\r\n\x1a\n", QByteArrayView("\0\0\0\0IEND\xae\x42\x60\x82", END_SIZE)},
    {"\xff\xd8\xff", "\xff\xd9"},
    {"GIF8", ";"},
};

/// Bodies of other formats cannot be told apart from their beginnings, and count as whole.
bool endsWhole(const QByteArray& head, const QByteArray& tail) {
    return std::ranges::all_of(FORMATS, [&](const PictureFormat& format) {
        return !head.startsWith(format.signature) || tail.endsWith(format.end);
    });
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
    _head.clear();
    _tail.clear();
    _partial.reset();
    _partial.emplace(partialFile(_file));
    openStream();
}

void StreamToFileLoader::receive(const QByteArray& chunk) {
    _partial->append(chunk);
    _bytes = chunk;
    if (_head.size() < SIGNATURE_SIZE)
        _head += chunk.first(std::min(chunk.size(), SIGNATURE_SIZE - _head.size()));
    _tail = (_tail + chunk.last(std::min(chunk.size(), END_SIZE))).right(END_SIZE);
}

void StreamToFileLoader::finishAttempt() {
    if (stats().bytesLoaded == 0)
        throw Error("The answer was empty (" + request().url + ")");
    if (!endsWhole(_head, _tail))
        throw Error("The picture was cut short (" + request().url + ")");
    _partial.reset();
    partialFile(_file).moveTo(_file);
    // A queue keeps its finished loaders, which together would hold most of the download in memory.
    _bytes.clear();
}

} // namespace dorplet
