/*
 * Keeps a map in memory and writes it to a JSON file when flushed. `_written` mirrors the bytes
 * last read or written, so an unchanged store is not written again. A flush beyond the allowance
 * is left to `grant`, which checks the disk, writes and then sets the new allowance.
 */
#include "platform/runtime/LocalStore.h"

#include "platform/core/Scheduler.h"
#include "platform/runtime/Runtime.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStorageInfo>

namespace dorplet {

LocalStore::LocalStore(const QString& name, const QString& localPath, bool secure) {
    // Encoding turns "/" into "%2F", so a local path adds no folders: "a/b" and "c" give
    // "a%2Fb%2Fc".
    const QString fileName = QUrl::toPercentEncoding(localPath.isEmpty() ? name : localPath + u'/' + name);
    _file =
        Runtime::current().storageDirectory().resolvePath((secure ? "secure-stores/" : "stores/") + fileName + ".json");
    try {
        _written = _file.read();
        _data = QJsonDocument::fromJson(_written).object().toVariantMap();
    } catch (const IoError&) {
        // A store that was never flushed has no file.
    }
}

LocalStore::FlushAnswer LocalStore::flush(qint64 minDiskSpace) {
    const qint64 space = std::max<qint64>(minDiskSpace, serialized().size());
    if (space > _allowance) {
        callLater(this,
                  [this, space] { status.dispatch(grant(space) ? Status::FLUSH_SUCCESS : Status::FLUSH_FAILED); });
        return FlushAnswer::Pending;
    }
    write();
    return FlushAnswer::Flushed;
}

void LocalStore::clear() {
    _data.clear();
    // Forgetting the old bytes makes the next flush write even if the same data is put back.
    _written.clear();
    try {
        _file.deleteFile();
    } catch (const IoError& error) {
        // The next flush replaces the file.
        trace(error.message());
    }
}

QByteArray LocalStore::serialized() const {
    return QJsonDocument(QJsonObject::fromVariantMap(_data)).toJson();
}

void LocalStore::write() {
    if (const QByteArray bytes = serialized(); bytes != _written) {
        _file.write(bytes);
        _written = bytes;
    }
}

bool LocalStore::grant(qint64 space) {
    try {
        _file.parent().createDirectory();
        if (QStorageInfo(_file.parent().nativePath()).bytesAvailable() < space)
            return false;
        write();
    } catch (const IoError& error) {
        trace(error.message());
        return false;
    }
    // Reached only after the write succeeded, so a refused flush has to ask again.
    _allowance = space;
    return true;
}

} // namespace dorplet
