#pragma once

#include <QByteArrayList>
#include <QDir>
#include <QSet>
#include <functional>
#include <mutex>

namespace dorplet {

/// The folder being filled from the sources. All but `removeStaleFiles` may be called from any thread.
class Package {
public:
    /// Any number of builds may share the cache folder, also at the same time.
    Package(const QString& content, const QString& output, const QString& cache);

    /// The path of a file or folder below content/.
    QString source(const QString& path) const { return _content + '/' + path; }
    /// The paths of the sources in a folder that match a pattern, in name order.
    QStringList sources(const QString& folder, const QString& pattern) const;
    /// The names of the folders in a folder of sources.
    QStringList folders(const QString& folder) const;
    QStringList locales() const { return folders("locales"); }

    /// Puts a file into the package; one that already holds these bytes is left alone.
    void write(const QString& path, const QByteArray& bytes);
    /// Calls `make` only if no earlier run has done so for the same ingredients: all that the result depends on.
    QByteArray cached(const QByteArrayList& ingredients, const std::function<QByteArray()>& make) const;

    /// Deletes whatever this run has not written.
    void removeStaleFiles() const;

private:
    QString _content;
    QString _output;
    QString _cache;
    std::mutex _writtenMutex;
    QSet<QString> _written;
};

/// Runs the jobs on all cores and waits for them; then throws the first job's error, if any failed.
void runInParallel(const std::vector<std::function<void()>>& jobs);

} // namespace dorplet
