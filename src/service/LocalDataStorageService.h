#pragma once

#include "platform/runtime/File.h"

#include <QJsonValue>

namespace dorplet {

/// Named data files in one folder of the private storage. What touches the disk throws `IoError` when it fails.
class LocalDataStorageService {
public:
    void init(const File& baseDir);

    /// Replaces the file in one step, whatever `overwrite` says: a crash leaves the old or the new content. A folder or
    /// a link at its place, or anything but a folder at the data folder's, is deleted first.
    void save(const QString& name, const QByteArray& bytes, bool overwrite = true);
    void saveAsString(const QString& name, const QString& text);
    void saveAsJson(const QString& name, const QJsonObject& object);

    /// Null, and logged, when there is no such file.
    QString loadAsString(const QString& name) const;
    /// Null when the text is not valid JSON.
    QJsonValue loadAsJson(const QString& name) const;

    bool has(const QString& name) const;
    /// Whatever stands at the name's place goes.
    void remove(const QString& name);

private:
    File fileOf(const QString& name) const;
    /// The name's place, cleared of whatever stands in the way of its file.
    File placeOf(const QString& name) const;

    File _baseDir;
};

} // namespace dorplet
