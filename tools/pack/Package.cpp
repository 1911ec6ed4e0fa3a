/*
 * Fills the output folder of one build and remembers each path it writes, so that the final
 * cleaning can tell this run's files from leftovers. Results that are costly to make go through a
 * cache of files named by a hash of their ingredients. The steps may write and look up from
 * several threads, but the cleaning must come after the last write, since it takes a file missing
 * from the set for stale.
 */
#include "pack/Package.h"

#include "platform/display/drawing/SourceFile.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QSaveFile>
#include <QThreadPool>

namespace dorplet {
namespace {

const QString descriptor = "application.xml";

void replaceFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    // QSaveFile fills a temporary file and puts it in place on commit, so another build that
    // shares the cache cannot read half a result.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw IoError(path + ": " + file.errorString());
}

} // namespace

Package::Package(const QString& content, const QString& output, const QString& cache)
    : _content(QDir(content).absolutePath()), _output(QDir(output).absolutePath()), _cache(cache) {
    // Stale files get deleted, which must never happen to a folder that was named by mistake.
    if (const QDir folder(output); folder.exists() && !folder.isEmpty() && !folder.exists(descriptor))
        throw ArgumentError(output + " is neither empty nor a package");
    // The descriptor goes in first because it marks the folder as a package; a build that breaks
    // off later can then be run again into the same folder.
    write(descriptor, readSource(source(descriptor)));
}

QStringList Package::sources(const QString& folder, const QString& pattern) const {
    QStringList paths;
    for (const QFileInfo& file : QDir(source(folder)).entryInfoList({pattern}, QDir::Files, QDir::Name))
        paths << file.filePath();
    return paths;
}

QStringList Package::folders(const QString& folder) const {
    return QDir(source(folder)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

void Package::write(const QString& path, const QByteArray& bytes) {
    const QString target = _output + '/' + path;
    if (!QFile::exists(target) || readSource(target) != bytes)
        replaceFile(target, bytes);
    // The lock covers only the set, so the slow file work above still runs in parallel.
    const std::lock_guard lock(_writtenMutex);
    _written << target;
}

QByteArray Package::cached(const QByteArrayList& ingredients, const std::function<QByteArray()>& make) const {
    // The sizes keep different lists apart: "ab", "c" is hashed as 2:ab1:c, but "a", "bc" as
    // 1:a2:bc.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QByteArray& ingredient : ingredients)
        hash.addData(QByteArray::number(ingredient.size()) + ':' + ingredient);
    const QString path = _cache + '/' + hash.result().toHex();
    if (QFile::exists(path))
        return readSource(path);
    const QByteArray result = make();
    replaceFile(path, result);
    return result;
}

void Package::removeStaleFiles() const {
    // Paths are gathered first, so that nothing is deleted while the iterator still walks the
    // tree.
    QStringList stale;
    for (QDirIterator files(_output, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        if (const QString path = files.next(); !_written.contains(path))
            stale << path;
    for (const QString& path : stale) {
        if (!QFile::remove(path))
            throw IoError("cannot delete " + path);
        // This also takes away the folders that the deletion left empty, and stops at the first
        // parent that still holds something.
        QDir().rmpath(QFileInfo(path).path());
    }
}

void runInParallel(const std::vector<std::function<void()>>& jobs) {
    // Each job has a slot of its own, so failures need no lock, and their order is that of the
    // jobs, not of time.
    std::vector<std::exception_ptr> failures(jobs.size());
    QThreadPool workers;
    for (size_t index = 0; index < jobs.size(); ++index) {
        workers.start([&, index] {
            try {
                jobs[index]();
            } catch (...) {
                failures[index] = std::current_exception();
            }
        });
    }
    workers.waitForDone();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace dorplet
