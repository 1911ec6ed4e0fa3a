#pragma once

#include "platform/core/VirtualScheduler.h"
#include "platform/runtime/Runtime.h"

#include <QTemporaryDir>

namespace dorplet {

/// The clock of the sandbox that lives now, if one does.
inline const VirtualScheduler* sandboxClock = nullptr;
/// What the test's servers hold back, once one has been made.
inline VirtualScheduler::KeptBack (*keptBackOutside)() = nullptr;

/// A device for one test: virtual time and a runtime on a temporary home. Declare it before whatever uses either.
///
/// Unless the options say otherwise the screen is 1920 x 1280, the language en-GB, there is no camera, and the package
/// is the built one. To start again on the same files, give each sandbox in turn the same `home`.
class Sandbox {
public:
    explicit Sandbox(LaunchOptions options = {}, quint32 seed = 1)
        : runtime(completed(options), options.screen.value_or(QSize(1920, 1280))), clock(seed) {
        sandboxClock = &clock;
        clock.setOutside([] { return keptBackOutside ? keptBackOutside() : VirtualScheduler::KeptBack(); });
    }
    ~Sandbox() { sandboxClock = nullptr; }

    File home(const QString& path = {}) const { return File(runtime.options().home).resolvePath(path); }
    File storage(const QString& path = {}) const { return runtime.storageDirectory().resolvePath(path); }

private:
    LaunchOptions completed(LaunchOptions options) const {
        if (options.home.isEmpty())
            options.home = _temporaryHome.path();
        if (options.languages.isEmpty())
            options.languages = QStringList{"en-GB"};
        if (options.camera.isEmpty())
            options.camera = "none";
        return options;
    }

    QTemporaryDir _temporaryHome;

public:
    Runtime runtime;
    VirtualScheduler clock;
};

} // namespace dorplet
