/*
 * Works out the application's folders, registers the one current runtime and turns window input
 * into signals. The constructor must run before current() is used, and the destructor clears the
 * pointer again. Focus changes and key presses come in through the two handlers, and a back key
 * that no listener prevents ends in exit().
 */
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace dorplet {

namespace {

Runtime* currentRuntime = nullptr;

// Debug messages lie below the QtInfoMsg threshold, so the lines of trace stay off until a logging
// rule enables them.
Q_LOGGING_CATEGORY(debugOutput, "dorplet", QtInfoMsg)

File standardFolder(QStandardPaths::StandardLocation location) {
    return File(QStandardPaths::writableLocation(location));
}

// Character keys pass through unchanged, so Qt::Key_A gives 65, while a function key without a
// mapping, such as Qt::Key_F1, gives 0. Escape counts as back only when the platform option is
// Android.
unsigned keyCodeOf(int key, LaunchOptions::Platform platform) {
    if (key == Qt::Key_Back || (key == Qt::Key_Escape && platform == LaunchOptions::Platform::Android))
        return KeyCode::BACK;
    if (key == Qt::Key_Menu)
        return KeyCode::MENU;
    if (key == Qt::Key_Search)
        return KeyCode::SEARCH;
    // Qt numbers its other function keys in the range of the three above.
    return key < Qt::Key_Escape ? key : 0;
}

} // namespace

// The members are declared in this order too, so the later ones read the filled _options and not
// the parameter that was moved from.
Runtime::Runtime(LaunchOptions options, QSize screenSize)
    : _options(std::move(options)), _capabilities(Capabilities::of(_options, screenSize)),
      _applicationDirectory(_options.package.isEmpty() ? QCoreApplication::applicationDirPath() + "/package"
                                                       : _options.package) {
    if (const File home(_options.home); home.isNull()) {
        _storageDirectory = standardFolder(QStandardPaths::GenericDataLocation).resolvePath("dorplet");
        _documentsDirectory = standardFolder(QStandardPaths::DocumentsLocation);
        _picturesDirectory = standardFolder(QStandardPaths::PicturesLocation);
    } else {
        _storageDirectory = home.resolvePath("storage");
        _documentsDirectory = home.resolvePath("documents");
        _picturesDirectory = home.resolvePath("pictures");
    }
    Q_ASSERT_X(!currentRuntime, "Runtime", "there is only one runtime");
    currentRuntime = this;
}

Runtime::~Runtime() {
    currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    Q_ASSERT_X(currentRuntime, "Runtime::current", "make a runtime before anything that uses the device");
    return *currentRuntime;
}

XmlElement Runtime::applicationDescriptor() const {
    return XmlElement::parse(_applicationDirectory.resolvePath("application.xml").read());
}

void Runtime::exit() {
    // The flag is set before the dispatch, so a listener of `exiting` that calls exit() again
    // returns here instead of recursing.
    if (std::exchange(_hasExited, true))
        return;
    exiting.dispatch();
    // Not quit(): that asks the windows first, and the stage's window turns a close into this call.
    QCoreApplication::exit(EXIT_SUCCESS);
}

void Runtime::handleFocus(bool hasFocus) {
    // Only a change is announced: as the app starts out active, a first call with true dispatches
    // nothing.
    if (std::exchange(_isActive, hasFocus) != hasFocus)
        (hasFocus ? activate : deactivate).dispatch();
}

void Runtime::handleKey(int key) {
    const KeyEvent event(keyCodeOf(key, _options.platform));
    keyDown.dispatch(event);
    // Read after the dispatch, so that listeners have had their chance to prevent the default.
    if (event.keyCode() == KeyCode::BACK && !event.isDefaultPrevented())
        exit();
}

void trace(const QString& line) {
    qCDebug(debugOutput).noquote() << line;
}

} // namespace dorplet
