#include "app/App.h"
#include "platform/core/RealScheduler.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/StageWindow.h"
#include "platform/runtime/Desktop.h"
#include "platform/runtime/Heap.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/StorageLock.h"

#include <QGuiApplication>
#include <iostream>

using namespace dorplet;

namespace {

constexpr int EXIT_BAD_SETTING = 2;

StageWindow::Renderer rendererFor(LaunchOptions::Renderer choice) {
    using enum LaunchOptions::Renderer;
    return choice == Gl       ? StageWindow::Renderer::Gl
           : choice == Raster ? StageWindow::Renderer::Raster
                              : StageWindow::Renderer::Auto;
}

/// The app does without a picture, a sound or a text, but a screen cannot be built without its clips. No exception may
/// pass through the event loop, and nothing is lost by leaving on the spot: files are replaced, never rewritten.
[[noreturn]] void leaveDamagedPackage(const QString& reason) {
    std::cerr << "dorplet: the app package is damaged: " << qPrintable(reason) << '\n';
    std::_Exit(EXIT_FAILURE);
}

int run(const LaunchOptions& options, char** argv) {
    const auto application = connectToDisplay(argv);
    const QSize screenSize = options.screen.value_or(suitableScreenSize());
    Runtime runtime(options, screenSize);
    const StorageLock lock(runtime.storageDirectory());
    QStringList startWarnings;
    // The log is chosen as the app starts, and its folder may be as unwritable as the storage.
    if (!lock.problem().isEmpty()) {
        std::cerr << "dorplet: " << qPrintable(lock.problem()) << '\n';
        startWarnings << lock.problem();
    }
    RealScheduler clock;
    Stage stage(screenSize);
    App app(stage, startWarnings);
    ClipLibrary::current().failed.add(&app, leaveDamagedPackage);
    app.init();

    StageWindow window(stage, "Dorplet's Tinker Loom", rendererFor(options.renderer));
    window.keyPressed.add(&window, [&](int key) { runtime.handleKey(key); });
    window.focusChanged.add(&window, [&](bool hasFocus) {
        runtime.handleFocus(hasFocus);
        (hasFocus ? stage.activate : stage.deactivate).dispatch();
    });
    window.closeRequested.add(&window, [&] { runtime.exit(); });
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    prepareHeapForBitmaps();
    try {
        const LaunchOptions options = LaunchOptions::parse(QStringList(argv + 1, argv + argc));
        if (!options.showHelp)
            return run(options, argv);
        std::cout << qPrintable(LaunchOptions::helpText());
        return EXIT_SUCCESS;
    } catch (const Error& error) {
        std::cerr << "dorplet: " << error.what() << '\n';
        return dynamic_cast<const ArgumentError*>(&error) ? EXIT_BAD_SETTING : EXIT_FAILURE;
    }
}
