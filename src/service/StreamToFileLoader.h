#pragma once

#include "platform/download/QueueLoaderBase.h"
#include "platform/runtime/File.h"

namespace dorplet {

/// Writes a reply's body to disk as it arrives. The file gets its name only when the body is whole and not empty;
/// until then the bytes go to its `partialFile`.
///
/// A body that met the length its reply announced is whole as the service sent it, whatever it holds. Without a length,
/// a connection cut between two chunks can pass for the body's end, so a body that opens as a PNG, a JPEG or a GIF is
/// whole only when its picture reaches its end (`holdsWholePicture`), or when the attempt before brought exactly the
/// same bytes: that is what the service holds. That proof lasts only as long as the loader, so such a file lies beside
/// its `unprovenFile`, an empty file that stays until a body that is whole takes the name.
///
/// An attempt that fails or is stopped, for whatever reason, deletes the bytes it wrote and the file, so that a picture
/// that does not come takes no room, and the size limit bounds what one in flight takes.
class StreamToFileLoader final : public QueueLoaderBase {
public:
    static constexpr auto PARTIAL_SUFFIX = ".part";
    static constexpr auto UNPROVEN_SUFFIX = ".unproven";
    static File partialFile(const File& file) { return File(file.nativePath() + PARTIAL_SUFFIX); }
    static File unprovenFile(const File& file) { return File(file.nativePath() + UNPROVEN_SUFFIX); }

    StreamToFileLoader(File file, HttpRequest request, QString id = {});

    const File& file() const { return _file; }
    /// The chunk written last, while the transfer runs.
    const QByteArray& bytes() const { return _bytes; }
    void destroy() override;

private:
    void beginAttempt() override;
    void receive(const QByteArray& chunk) override;
    void finishAttempt() override;
    void discardAttempt() override;
    enum class Wholeness { CUT, PROVEN, REPEATED };
    /// Remembers a body that is not whole, to know it when it comes again.
    Wholeness wholenessOf(const File& partial);

    File _file;
    std::optional<FileAppender> _partial;
    QByteArray _bytes;
    /// Digests of the bodies of this attempt and of the one before, when their pictures did not reach their ends.
    QByteArray _unfinished;
    QByteArray _unfinishedBefore;
};

} // namespace dorplet
