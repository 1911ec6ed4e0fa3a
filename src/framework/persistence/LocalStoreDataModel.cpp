/*
 * Passes each change to the cookie model and then announces it on the event bus, in that order.
 * Reads don't come through here and announce nothing. Handlers receive the key and value inside
 * the event, so they need not ask the model again.
 */
#include "framework/persistence/LocalStoreDataModel.h"

#include "framework/persistence/CookieModel.h"
#include "framework/persistence/PersistantDataModelEvent.h"

namespace dorplet {

LocalStoreDataModel::LocalStoreDataModel(ContextEventBus& eventBus, const QString& name, const QString& localPath,
                                         bool secure, bool clearPreviousSession)
    : EventBusDispatcher(eventBus),
      _cookies(std::make_unique<CookieModel>(name, localPath, secure, clearPreviousSession)) {}

void LocalStoreDataModel::setValue(const QString& id, const QVariant& value) {
    _cookies->setCookie(id, value);
    dispatchPDME(PersistantDataModelEvent::SET, id, value);
}

void LocalStoreDataModel::setDefaultValue(const QString& id, const QVariant& value) {
    _cookies->setCookieDefault(id, value);
    dispatchPDME(PersistantDataModelEvent::DEFAULT_SET, id, value);
    // The value is read back because the default may have lost to an older one: with 5 stored and
    // a default of 3, DEFAULT_SET carries 3 and SET carries 5.
    dispatchPDME(PersistantDataModelEvent::SET, id, getValue(id));
}

void LocalStoreDataModel::deleteValue(const QString& id) {
    _cookies->deleteCookie(id);
    dispatchPDME(PersistantDataModelEvent::DELETED, id);
}

void LocalStoreDataModel::deleteAll() {
    _cookies->deleteAll();
    dispatchPDME(PersistantDataModelEvent::ALL_DELETED);
}

void LocalStoreDataModel::dispatchPDME(const QString& type, const QString& id, const QVariant& value) {
    PersistantDataModelEvent event(type);
    event.id = id;
    event.value = value;
    dispatch(event);
}

} // namespace dorplet
