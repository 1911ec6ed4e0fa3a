#pragma once

#include "platform/download/QueueLoaderBase.h"
#include "platform/runtime/File.h"

namespace dorplet {

/// Writes a reply's body to disk as it arrives. The file gets its name only when the body is whole and not empty;
/// until then the bytes go to its `partialFile`. A body that opens as a PNG, a JPEG or a GIF is whole only when it ends
/// as one, since a connection cut between two chunks can pass for the body's end.
class StreamToFileLoader final : public QueueLoaderBase {
public:
    static constexpr auto PARTIAL_SUFFIX = ".part";
    static File partialFile(const File& file) { return File(file.nativePath() + PARTIAL_SUFFIX); }

    StreamToFileLoader(File file, HttpRequest request, QString id = {});

    const File& file() const { return _file; }
    /// The chunk written last, while the transfer runs.
    const QByteArray& bytes() const { return _bytes; }
    void destroy() override;

private:
    void beginAttempt() override;
    void receive(const QByteArray& chunk) override;
    void finishAttempt() override;

    File _file;
    std::optional<FileAppender> _partial;
    QByteArray _bytes;
    /// The first and the last bytes of the body, as many as it takes to tell its format and whether it ends as such.
    QByteArray _head;
    QByteArray _tail;
};

} // namespace dorplet
