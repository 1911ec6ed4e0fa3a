/*
 * Joins a key-value store to the event bus: changes are stored and announced, while reads go
 * straight to the cookie model and stay silent. The bus must be given at construction, together
 * with the settings of the store.
 */
#pragma once

#include "framework/persistence/ICookieModel.h"
#include "framework/persistence/IPersistantDataModel.h"
#include "platform/di/ContextEventBus.h"

namespace dorplet {

/// The persisted user data, kept in the runtime's local key-value store.
class LocalStoreDataModel : public IPersistantDataModel, public EventBusDispatcher {
public:
    explicit LocalStoreDataModel(ContextEventBus& eventBus, const QString& name = "default",
                                 const QString& localPath = {}, bool secure = false, bool clearPreviousSession = false);

    void setValue(const QString& id, const QVariant& value) override;
    void setDefaultValue(const QString& id, const QVariant& value) override;
    QVariant getValue(const QString& id) const override { return _cookies->getCookie(id); }
    bool hasValue(const QString& id) const override { return _cookies->hasCookie(id); }
    void deleteValue(const QString& id) override;
    void deleteAll() override;

protected:
    void dispatchPDME(const QString& type, const QString& id = {}, const QVariant& value = {});

private:
    // Owned here and created in the constructor, so no method checks it for null. Held by its
    // interface, which keeps the concrete store out of this header.
    std::unique_ptr<ICookieModel> _cookies;
};

} // namespace dorplet
