/*
 * Works out which bytes a request wants, sets the headers to match and leaves the sending to a
 * callback that reads the file piece by piece. A file is thus not held in memory as a whole.
 */
#include "sample-service/FileReply.h"

#include "sample-service/Refusal.h"

#include <QHash>
#include <QRegularExpression>

namespace dorplet {

namespace {

constexpr int PARTIAL_CONTENT = 206;
constexpr size_t CHUNK_BYTES = 64 << 10;

// Both ends are included, so the length is last - first + 1.
struct ByteRange {
    qint64 first;
    qint64 last;
};

/// None without a Range header, or with several ranges in it: those get the whole file.
std::optional<ByteRange> requestedRange(const httplib::Request& request, qint64 size) {
    const auto match =
        QRegularExpression(R"(^bytes=(\d*)-(\d*)$)").match(QString::fromStdString(request.get_header_value("Range")));
    if (!match.hasMatch())
        return std::nullopt;
    const QString from = match.captured(1);
    const QString to = match.captured(2);
    // Without a start, the number counts from the end: "bytes=-500" of 2000 bytes gives 1500 to
    // 1999. More than the file holds gives all of it.
    if (from.isEmpty())
        return ByteRange{std::max(size - to.toLongLong(), 0LL), size - 1};
    // An end past the file is cut back: "bytes=1500-9999" of 2000 bytes gives 1500 to 1999. A
    // start past the file stays, which leaves first above last.
    return ByteRange{from.toLongLong(), to.isEmpty() ? size - 1 : std::min(to.toLongLong(), size - 1)};
}

} // namespace

void replyWithFile(const httplib::Request& request, httplib::Response& response, const QFileInfo& file) {
    // Shared, because the callback outlives this function and has to be copyable, which a QFile is
    // not.
    const auto source = std::make_shared<QFile>(file.filePath());
    const qint64 size = file.size();
    // An empty file has no last byte to name in a range, so it is refused here.
    if (size == 0 || !source->open(QIODevice::ReadOnly))
        throw Refusal(Refusal::BrokenCatalogue, "Cannot read " + file.fileName() + ".");

    const auto range = requestedRange(request, size);
    const auto [first, last] = range.value_or(ByteRange{0, size - 1});
    response.set_header("Accept-Ranges", "bytes");
    // Also true for a reversed range such as "bytes=5-2", and for "bytes=-0".
    if (first > last) {
        response.set_header("Content-Range", "bytes */" + std::to_string(size));
        throw Refusal(Refusal::RangeNotSatisfiable, "The range lies outside the file.");
    }
    if (range) {
        response.status = PARTIAL_CONTENT;
        response.set_header("Content-Range", QString("bytes %1-%2/%3").arg(first).arg(last).arg(size).toStdString());
    }

    // Offsets count from the start of the range. A piece may be shorter than `length`, as the
    // library calls again for the rest; an empty read returns false and ends the transfer.
    const auto sendChunk = [source, start = first](size_t offset, size_t length, httplib::DataSink& sink) {
        source->seek(start + qint64(offset));
        const QByteArray chunk = source->read(qint64(std::min(length, CHUNK_BYTES)));
        return !chunk.isEmpty() && sink.write(chunk.data(), chunk.size());
    };
    response.set_content_provider(last - first + 1, mimeTypeOf(file), sendChunk);
}

std::string mimeTypeOf(const QFileInfo& file) {
    static const QHash<QString, std::string> types{{"jpg", "image/jpeg"},
                                                   {"jpeg", "image/jpeg"},
                                                   {"png", "image/png"},
                                                   {"mp4", "video/mp4"},
                                                   {"webm", "video/webm"}};
    return types.value(file.suffix(), "application/octet-stream");
}

} // namespace dorplet
