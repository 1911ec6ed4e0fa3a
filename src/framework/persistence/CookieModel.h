/*
 * Reads and writes values by key in the local store, or in a plain in-memory map once
 * `_deniedAccess` is set. Reads go through `dataObject()` and deletions through `activeData()`;
 * both pick the map by that same flag, so the two choices must stay in step.
 */
#pragma once

#include "framework/persistence/ICookieModel.h"

namespace dorplet {

class CookieModel final : public ICookieModel, public Trackable {
public:
    explicit CookieModel(const QString& name, const QString& localPath = {}, bool secure = false,
                         bool clearPreviousSession = false);

    bool setCookieDefault(const QString& id, const QVariant& value) override;
    // A key that holds a null value counts as absent here, although `getCookieIds` still lists it.
    bool hasCookie(const QString& id) const override { return !getCookie(id).isNull(); }
    QVariant getCookie(const QString& id) const override { return dataObject().value(id); }
    void setCookie(const QString& id, const QVariant& value, int minDiskSpace = 10,
                   bool overrideDenial = false) override;
    void deleteCookie(const QString& id) override { activeData().remove(id); }
    void deleteAll() override;
    QStringList getCookieIds() const override { return dataObject().keys(); }
    const QVariantMap& dataObject() const override { return _deniedAccess ? _data : _localStore.data(); }
    LocalStore& localStore() override { return _localStore; }
    bool deniedAccess() const override { return _deniedAccess; }

private:
    // The writable twin of `dataObject()`. What is changed here while access is denied stays in
    // `_data` and is gone with this object.
    QVariantMap& activeData() { return _deniedAccess ? _data : _localStore.data(); }
    void flush(int minDiskSpace);
    void localStore_netStatus_handler(LocalStore::Status status);

    LocalStore _localStore;
    QVariantMap _data;
    bool _deniedAccess = false;
    bool _pendingState = false;
    std::vector<Callback> _queuedSaveRequests;
};

} // namespace dorplet
