/*
 * Gathers a description of the device from the launch options, the given screen size and what Qt
 * reports about the system.
 */
#include "platform/runtime/Capabilities.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

namespace dorplet {

namespace {

struct System {
    QString name;
    QString code;
};

// The platform in the options goes before the kernel, and a kernel not named here counts as Linux.
System systemOf(LaunchOptions::Platform platform) {
    if (platform == LaunchOptions::Platform::Android)
        return {"Android Linux", "AND"};
    if (platform == LaunchOptions::Platform::Ios)
        return {"iOS", "IOS"};
    if (QSysInfo::kernelType() == "darwin")
        return {"macOS", "MAC"};
    if (QSysInfo::kernelType() == "winnt")
        return {"Windows", "WIN"};
    return {"Linux", "LNX"};
}

QStringList systemLanguages() {
    QStringList languages = QLocale::system().uiLanguages();
    // "C" is no language tag. The fallback to "en" keeps the list filled, as `of` takes its first
    // entry.
    languages.removeAll("C");
    return languages.isEmpty() ? QStringList{"en"} : languages;
}

} // namespace

Capabilities Capabilities::of(const LaunchOptions& options, QSize screenSize) {
    const System system = systemOf(options.platform);
    Capabilities device;
    device.os = system.name + u' ' + QSysInfo::kernelVersion();
    device.version = system.code + u' ' + qVersion();
    device.manufacturer = QSysInfo::prettyProductName();
    device.languages = options.languages.isEmpty() ? systemLanguages() : options.languages;
    device.localeId = device.languages.first();
    // Takes what stands before the first hyphen, so "pt-BR" gives "pt".
    device.language = device.localeId.section(u'-', 0, 0).toLower();
    device.screenResolutionX = screenSize.width();
    device.screenResolutionY = screenSize.height();
    // Without a screen the default of 96 stays. The ratio converts Qt's device-independent dots to
    // pixels: 110 at a ratio of 2 gives 220.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        device.screenDPI = screen->physicalDotsPerInch() * screen->devicePixelRatio();
    return device;
}

} // namespace dorplet
