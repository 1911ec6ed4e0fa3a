/*
 * Compares the stored version with the running one, records any difference and then fills in
 * defaults. UPGRADE_DETECTED is reset first, so it describes the present start only.
 */
#include "controller/boot/BootDefaultUserData.h"

#include "framework/logging/Log.h"
#include "model/ids/UserDataId.h"

namespace dorplet {

void BootDefaultUserData::execute() {
    _userData.setValue(UserDataId::UPGRADE_DETECTED, false);
    // Without a stored version, fixed ones are written so that a first start passes through the
    // same comparison. It then counts as an upgrade unless the running version is "1.2.3-1.2.0".
    if (!_userData.hasValue(UserDataId::APP_VERSION)) {
        _userData.setValue(UserDataId::PREV_APP_VERSION, "1.0.0-1.0.0");
        _userData.setValue(UserDataId::APP_VERSION, "1.2.3-1.2.0");
    }

    const QString stored = _userData.getValue(UserDataId::APP_VERSION).toString();
    const QString running = _descriptor.prettyVersion();
    if (stored != running) {
        log.notice(QString("Upgrade detected! Previous version (%1) new version (%2)").arg(stored, running));
        _userData.setValue(UserDataId::UPGRADE_DETECTED, true);
        _userData.setValue(UserDataId::PREV_APP_VERSION, stored);
        _userData.setValue(UserDataId::APP_VERSION, running);
    }

    _userData.setDefaultValue(UserDataId::VOLUME, 1);
    _userData.setDefaultValue(UserDataId::FORCE_NEXT_BOOT_UPDATE, false);
}

} // namespace dorplet
