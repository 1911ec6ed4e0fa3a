#pragma once

#include "platform/runtime/LaunchOptions.h"

namespace dorplet {

/// What the runtime reports about the device.
struct Capabilities {
    static Capabilities of(const LaunchOptions& options, QSize screenSize);

    /// "Desktop" is the application runtime, on mobiles too.
    QString playerType = "Desktop";
    QString os;
    /// Begins with three letters for the platform: "LNX", "MAC", "WIN", "AND" or "IOS".
    QString version;
    QString manufacturer;
    /// The user's languages as tags such as "pt-BR", best first; never empty.
    QStringList languages;
    /// The language code of the first of them: "pt".
    QString language;
    /// The default locale: "pt-BR".
    QString localeId;
    double screenResolutionX = 0;
    double screenResolutionY = 0;
    double screenDPI = 96;
    double pixelAspectRatio = 1;
};

} // namespace dorplet
