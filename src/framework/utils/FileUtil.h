#pragma once

#include "platform/runtime/File.h"

#include <QStringList>
#include <memory>

namespace dorplet {

/// Whole files and folder listings. The synchronous operations throw `IoError`; every callback may be empty.
namespace FileUtil {

inline QByteArray read(const File& file) {
    return file.read();
}

/// The bytes that it returns are filled by the time `onComplete` is called.
std::shared_ptr<QByteArray>
readAsync(const File& file, std::function<void(const File&, const QByteArray&)> onComplete = {},
          std::function<void(const File&, const QByteArray&, double fraction)> onProgress = {},
          FailureCallback onFailure = {});

/// Like `writeAsync`, never leaves a half-written file under the final name.
inline void write(const File& file, const QByteArray& bytes) {
    file.write(bytes);
}

void writeAsync(const File& file, const QByteArray& bytes, std::function<void(const File&)> onComplete = {},
                std::function<void(const File&, double fraction)> onProgress = {}, FailureCallback onFailure = {});

/// The files whose extension, in lower case, is one of `types`.
std::vector<File> getAllSpecifiedFilesFromArray(std::vector<File> files, const QStringList& types);
std::vector<File> getAllDirectoriesFromArray(std::vector<File> files);

/// Files and folders: the folder's own entries first, then with `recurse` the whole of each sub-folder in turn.
std::vector<File> getAllFiles(const File& dir, bool recurse = false);
std::vector<File> getAllDirectories(const File& dir, bool recurse = false);

} // namespace FileUtil

} // namespace dorplet
