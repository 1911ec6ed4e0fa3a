#pragma once

#include "platform/core/TypedSignal.h"
#include "platform/runtime/File.h"

#include <QVariantMap>

namespace dorplet {

/// Texts, numbers and booleans by key, kept in one file of the private storage. A damaged file opens as empty.
class LocalStore : public Trackable {
public:
    enum class FlushAnswer { Flushed, Pending };
    enum class Status { FLUSH_SUCCESS, FLUSH_FAILED };

    /// The bytes a store may take without asking.
    static constexpr qint64 ALLOWANCE = 100 * 1024;

    /// Stores that differ in any of the three are separate.
    explicit LocalStore(const QString& name, const QString& localPath = {}, bool secure = false);

    QVariantMap& data() { return _data; }
    const QVariantMap& data() const { return _data; }

    /// Writes the data, or throws `IoError`. A store that needs more than its allowance answers "pending": `status`
    /// tells later whether the space was granted, which it is when the disk has it and the write succeeds.
    FlushAnswer flush(qint64 minDiskSpace = 0);
    /// Removes all keys, also from the disk if it can.
    void clear();

    TypedSignal<Status> status;

private:
    QByteArray serialized() const;
    void write();
    bool grant(qint64 space);

    File _file;
    QVariantMap _data;
    QByteArray _written;
    qint64 _allowance = ALLOWANCE;
};

} // namespace dorplet
