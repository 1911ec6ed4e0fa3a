#pragma once

#include "platform/core/TypedSignal.h"
#include "platform/runtime/Capabilities.h"
#include "platform/runtime/File.h"
#include "platform/runtime/KeyEvent.h"
#include "platform/runtime/XmlElement.h"

namespace dorplet {

enum class IdleMode { Normal, KeepAwake };

/// The running application as the system sees it: its device, its folders and the events of its life.
/// A runtime is the current one from its construction to its destruction, and needs no window.
class Runtime {
public:
    Runtime(LaunchOptions options, QSize screenSize);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& current();

    const LaunchOptions& options() const { return _options; }
    const Capabilities& capabilities() const { return _capabilities; }

    /// The app package, which is only read. The other folders appear when something is written to them.
    const File& applicationDirectory() const { return _applicationDirectory; }
    const File& storageDirectory() const { return _storageDirectory; }
    const File& documentsDirectory() const { return _documentsDirectory; }
    const File& picturesDirectory() const { return _picturesDirectory; }

    /// The root of the package's "application.xml"; throws `Error` when that cannot be read.
    XmlElement applicationDescriptor() const;

    IdleMode idleMode() const { return _idleMode; }
    void setIdleMode(IdleMode mode) { _idleMode = mode; }

    /// Announces `exiting`, once, and ends the event loop.
    void exit();
    bool hasExited() const { return _hasExited; }

    /// To be told when the window gains or loses the focus. The app starts out active.
    void handleFocus(bool hasFocus);
    /// To be told of each `Qt::Key` pressed in the window. Unless prevented, the back key leaves the app.
    void handleKey(int key);

    TypedSignal<> activate;
    TypedSignal<> deactivate;
    TypedSignal<> exiting;
    TypedSignal<KeyEvent> keyDown;

private:
    LaunchOptions _options;
    Capabilities _capabilities;
    File _applicationDirectory;
    File _storageDirectory;
    File _documentsDirectory;
    File _picturesDirectory;
    IdleMode _idleMode = IdleMode::Normal;
    bool _isActive = true;
    bool _hasExited = false;
};

/// Writes a line to the debug output, which QT_LOGGING_RULES="dorplet.debug=true" switches on.
void trace(const QString& line);

} // namespace dorplet
