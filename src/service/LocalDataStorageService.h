#pragma once

#include "platform/runtime/File.h"

#include <QJsonValue>

namespace dorplet {

/// Named data files in one folder of the private storage. What touches the disk throws `IoError` when it fails.
class LocalDataStorageService {
public:
    void init(const File& baseDir);

    /// Replaces the file in one step, whatever `overwrite` says: a crash leaves the old or the new content.
    void save(const QString& name, const QByteArray& bytes, bool overwrite = true);
    void saveAsString(const QString& name, const QString& text);
    void saveAsJson(const QString& name, const QJsonObject& object);

    /// Null, and logged, when there is no such file.
    QString loadAsString(const QString& name) const;
    /// Null when the text is not valid JSON.
    QJsonValue loadAsJson(const QString& name) const;

    bool has(const QString& name) const { return fileOf(name).exists(); }
    void remove(const QString& name) { fileOf(name).deleteFile(); }

private:
    File fileOf(const QString& name) const;

    File _baseDir;
};

} // namespace dorplet
