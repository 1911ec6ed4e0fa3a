#pragma once

#include <QVariant>

namespace dorplet {

/// User data that outlasts a restart. Every change is announced on the shared bus as a `PersistantDataModelEvent`.
class IPersistantDataModel {
public:
    virtual ~IPersistantDataModel() = default;

    virtual void setValue(const QString& id, const QVariant& value) = 0;
    /// Stores the value only when the key has none; either way announces the default and then the value held.
    virtual void setDefaultValue(const QString& id, const QVariant& value) = 0;
    /// Invalid when the key is absent.
    virtual QVariant getValue(const QString& id) const = 0;
    virtual bool hasValue(const QString& id) const = 0;
    virtual void deleteValue(const QString& id) = 0;
    virtual void deleteAll() = 0;
};

} // namespace dorplet
