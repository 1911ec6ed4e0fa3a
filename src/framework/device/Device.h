/*
 * Answers questions about the device from two sources. Language, density and manufacturer are
 * fetched from the runtime on each call, while the platform flags and the screen size rest on
 * fields that `init` fills. Before `init` the flags are therefore false and the size is not a
 * number.
 */
#pragma once

#include "framework/device/IDevice.h"
#include "platform/runtime/Runtime.h"

#include <limits>

namespace dorplet {

/// The device as the runtime's capabilities describe it.
class Device : public IDevice {
public:
    void init(const Stage& stage) override;

    QString language() const override { return capabilities().language; }
    QString localeId() const override { return capabilities().localeId; }
    double screenDPI() const override { return capabilities().screenDPI; }
    double screenResolutionX() const override { return _screenX; }
    double screenResolutionY() const override { return _screenY; }
    double pixelAspectRatio() const override { return capabilities().pixelAspectRatio; }
    QString manufacturer() const override { return capabilities().manufacturer; }

    // Also true on phones and tablets that report this player type, so a desktop test has to rule
    // out `isMobile` as well.
    bool isAppRuntime() const override { return _playerType == "Desktop"; }
    bool isStandalonePlayer() const override { return _playerType == "StandAlone"; }
    bool isBrowser() const override { return _playerType == "ActiveX" || _playerType == "PlugIn"; }
    // `init` stores the system name and the version in lower case, so the texts compared here and
    // below must be lower case too.
    bool isMac() const override { return _os.contains("mac"); }
    bool isWin() const override { return _os.contains("windows"); }
    bool isLin() const override { return _os.contains("linux"); }
    bool isOther() const override { return _playerType == "External"; }
    bool isIos() const override { return _version.startsWith("ios"); }
    bool isAndroid() const override { return _version.startsWith("and"); }
    bool isMobile() const override { return isIos() || isAndroid(); }

private:
    static const Capabilities& capabilities() { return Runtime::current().capabilities(); }

    QString _playerType;
    QString _os;
    QString _version;
    // Not a number rather than 0, so that a size read too early cannot pass for a real one.
    double _screenX = std::numeric_limits<double>::quiet_NaN();
    double _screenY = std::numeric_limits<double>::quiet_NaN();
};

} // namespace dorplet
