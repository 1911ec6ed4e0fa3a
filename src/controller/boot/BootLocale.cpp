/*
 * Matches the device's languages against the supported ones and stores the first match as
 * ACTIVE_LOCALE, which other boot steps read for paths, fonts and the service. The stored value is
 * always a supported locale: without a usable match the first supported one is taken, so that list
 * must not be empty.
 */
#include "controller/boot/BootLocale.h"

#include "app/Settings.h"
#include "framework/logging/Log.h"
#include "model/ids/UserDataId.h"
#include "platform/runtime/LocaleMatching.h"
#include "platform/runtime/Runtime.h"

namespace dorplet {

void BootLocale::execute() {
    const QStringList& supported = Settings::SUPPORTED_LOCALES;
    QStringList languages = Runtime::current().capabilities().languages;
    log.info("Device prefered languanges: " + languages.join(','));
    log.info("App supported languanges: " + supported.join(','));
    if (!Settings::FORCE_LANG.isEmpty()) {
        log.info("Language selection is being forced to: " + Settings::FORCE_LANG);
        // Replaces the device's list instead of heading it, so that no device language can win.
        languages = QStringList{Settings::FORCE_LANG};
    }

    const QStringList matches = matchLocales(languages, supported);
    log.info("Determined languanges: " + matches.join(','));
    QString locale = matches.value(0, supported.first());
    if (!supported.contains(locale)) {
        log.warn("Device determined languange not supported: " + locale);
        locale = supported.first();
    }

    log.info("Setting active locale as: " + locale);
    _userData.setValue(UserDataId::ACTIVE_LOCALE, locale);
}

} // namespace dorplet
