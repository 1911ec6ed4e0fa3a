/*
 * Registers four fonts and stores their names in the FntId variables. The active locale must be
 * set beforehand, as it decides the choice. In a CJK locale the same font is registered four
 * times, and all four ids hold "notoSansCJKtcRegular".
 */
#include "controller/boot/BootFonts.h"

#include "app/Settings.h"
#include "assets/fonts/Fonts.h"
#include "model/ids/FntId.h"
#include "model/ids/UserDataId.h"

namespace dorplet {

void BootFonts::execute() {
    const bool isCjk = Settings::CJK_LOCALES.contains(_userData.getValue(UserDataId::ACTIVE_LOCALE).toString());
    const auto use = [isCjk](const Fonts::Font& own) {
        const Fonts::Font& font = isCjk ? Fonts::notoSansCJKtcRegular : own;
        font.registerFont();
        return font.name;
    };
    FntId::DORPLET = use(Fonts::dorplet);
    FntId::CALIBRI = use(Fonts::calibri);
    FntId::CALIBRI_BOLD = use(Fonts::calibri_Bold);
    FntId::SASSOON_SANS_STD = use(Fonts::sassoonSansStd);
}

} // namespace dorplet
