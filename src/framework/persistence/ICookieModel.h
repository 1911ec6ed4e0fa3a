#pragma once

#include "platform/runtime/LocalStore.h"

#include <QVariant>

namespace dorplet {

/// Values by key in the runtime's local store, or only in memory once the store has been refused its disk space.
class ICookieModel {
public:
    virtual ~ICookieModel() = default;

    /// Tells whether the value was stored, which it is only when the key has none.
    virtual bool setCookieDefault(const QString& id, const QVariant& value) = 0;
    virtual bool hasCookie(const QString& id) const = 0;
    virtual QVariant getCookie(const QString& id) const = 0;
    /// Stores and flushes. While an earlier flush awaits its answer, the call is held until that has come.
    virtual void setCookie(const QString& id, const QVariant& value, int minDiskSpace = 10,
                           bool overrideDenial = false) = 0;
    /// Reaches the disk with the next flush.
    virtual void deleteCookie(const QString& id) = 0;
    virtual void deleteAll() = 0;
    virtual QStringList getCookieIds() const = 0;
    virtual const QVariantMap& dataObject() const = 0;
    virtual LocalStore& localStore() = 0;
    virtual bool deniedAccess() const = 0;
};

} // namespace dorplet
