#pragma once

#include <QString>

namespace dorplet {

class Stage;

/// What the app runs on. The flags and the screen size are fixed by `init`; the rest is read anew each time.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual void init(const Stage& stage) = 0;

    virtual QString language() const = 0;
    virtual QString localeId() const = 0;
    virtual double screenDPI() const = 0;
    /// In pixels; on a phone or tablet, X is the longer side. Not a number before `init`.
    virtual double screenResolutionX() const = 0;
    virtual double screenResolutionY() const = 0;
    virtual double pixelAspectRatio() const = 0;
    virtual QString manufacturer() const = 0;

    virtual bool isAppRuntime() const = 0;
    virtual bool isStandalonePlayer() const = 0;
    virtual bool isBrowser() const = 0;
    virtual bool isMac() const = 0;
    virtual bool isWin() const = 0;
    virtual bool isLin() const = 0;
    virtual bool isOther() const = 0;
    virtual bool isIos() const = 0;
    virtual bool isAndroid() const = 0;
    virtual bool isMobile() const = 0;
};

} // namespace dorplet
