/*
 * Wraps the asynchronous file calls in optional callbacks, and filters and walks folder listings.
 * The filters take their list by value and return the reduced copy, so the caller's list is
 * untouched unless it is moved in. The recursive walk is built on the directory filter, and the
 * directory listing on the walk.
 */
#include "framework/utils/FileUtil.h"

namespace dorplet {

std::shared_ptr<QByteArray> FileUtil::readAsync(const File& file,
                                                std::function<void(const File&, const QByteArray&)> onComplete,
                                                std::function<void(const File&, const QByteArray&, double)> onProgress,
                                                FailureCallback onFailure) {
    // Returned before the read has finished, so it starts out empty. The callback holds its own
    // reference, which keeps the buffer alive even if the caller drops the result.
    const auto bytes = std::make_shared<QByteArray>();
    const auto report = [=](const QByteArray& content) {
        *bytes = content;
        // Progress is reported just once, as 1, right before completion.
        if (onProgress)
            onProgress(file, *bytes, 1);
        if (onComplete)
            onComplete(file, *bytes);
    };
    file.readAsync(report, std::move(onFailure));
    return bytes;
}

void FileUtil::writeAsync(const File& file, const QByteArray& bytes, std::function<void(const File&)> onComplete,
                          std::function<void(const File&, double)> onProgress, FailureCallback onFailure) {
    const auto report = [=] {
        if (onProgress)
            onProgress(file, 1);
        if (onComplete)
            onComplete(file);
    };
    file.writeAsync(bytes, report, std::move(onFailure));
}

std::vector<File> FileUtil::getAllSpecifiedFilesFromArray(std::vector<File> files, const QStringList& types) {
    // Only the file's extension is lowered, so `types` must be in lower case: "PNG" in the list
    // would match nothing.
    std::erase_if(files, [&](const File& file) {
        return file.isDirectory() || file.extension().isEmpty() || !types.contains(file.extension().toLower());
    });
    return files;
}

std::vector<File> FileUtil::getAllDirectoriesFromArray(std::vector<File> files) {
    std::erase_if(files, [](const File& file) { return !file.isDirectory(); });
    return files;
}

std::vector<File> FileUtil::getAllFiles(const File& dir, bool recurse) {
    std::vector<File> entries = dir.getDirectoryListing();
    if (recurse) {
        // The loop runs over a separate filtered copy, because appending to `entries` while
        // iterating it would invalidate the iterators.
        for (const File& folder : getAllDirectoriesFromArray(entries))
            std::ranges::move(getAllFiles(folder, true), std::back_inserter(entries));
    }
    return entries;
}

std::vector<File> FileUtil::getAllDirectories(const File& dir, bool recurse) {
    return getAllDirectoriesFromArray(getAllFiles(dir, recurse));
}

} // namespace dorplet
