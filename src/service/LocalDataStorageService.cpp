/*
 * Stores bytes, text or JSON under a name, as a file in the folder that init sets. Text and JSON
 * are turned into bytes and pass through save, which writes to the cleared path from placeOf;
 * reading uses fileOf, which changes nothing on the disk. Until init has run, every method that
 * takes a name throws IoError.
 */
#include "service/LocalDataStorageService.h"

#include "framework/logging/Log.h"
#include "framework/utils/FileUtil.h"

namespace dorplet {

void LocalDataStorageService::init(const File& baseDir) {
    _baseDir = baseDir;
    _baseDir.createDirectory();
}

void LocalDataStorageService::save(const QString& name, const QByteArray& bytes, bool /*overwrite*/) {
    FileUtil::write(placeOf(name), bytes);
}

void LocalDataStorageService::saveAsString(const QString& name, const QString& text) {
    save(name, text.toUtf8());
}

void LocalDataStorageService::saveAsJson(const QString& name, const QJsonObject& object) {
    save(name, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString LocalDataStorageService::loadAsString(const QString& name) const {
    if (!has(name)) {
        log.fatal("No data file (" + name + ") found.");
        return {};
    }
    return QString::fromUtf8(FileUtil::read(fileOf(name)));
}

QJsonValue LocalDataStorageService::loadAsJson(const QString& name) const {
    // A missing file arrives as an empty text, which parses to a null document, so it gives the
    // same null as invalid JSON; has tells the two apart.
    const QJsonDocument document = QJsonDocument::fromJson(loadAsString(name).toUtf8());
    if (document.isNull())
        return {};
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

bool LocalDataStorageService::has(const QString& name) const {
    const File file = fileOf(name);
    return file.exists() && !file.isDirectory();
}

void LocalDataStorageService::remove(const QString& name) {
    placeOf(name).deleteFile();
}

File LocalDataStorageService::placeOf(const QString& name) const {
    const File file = fileOf(name);
    // The data folder lies in the private storage, which is as far as the store may reach.
    file.clearWayWithin(_baseDir.parent());
    return file;
}

File LocalDataStorageService::fileOf(const QString& name) const {
    if (_baseDir.isNull())
        throw IoError("The data folder has not been set up.");
    return _baseDir.resolvePath(name + ".dat");
}

} // namespace dorplet
