#pragma once

#include "platform/display/ClassicOverlay.h"
#include "platform/display/GpuJuggler.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Stage.h"

namespace dorplet {

/// The GPU layer and the classic overlay, shown in a viewport of the native stage.
///
/// Once the handler that made it has returned, it dispatches `ROOT_CREATED`; then the surface announces its first
/// context, and the display repeats that event as its own.
class GpuDisplay : public Trackable, public EventDispatcher {
public:
    static inline const QString ROOT_CREATED = QStringLiteral("rootCreated");
    static inline const QString CONTEXT_CREATE = QStringLiteral("gpuContextCreate");

    /// The viewport is in screen pixels and may reach beyond the screen. The stage starts out with its size.
    GpuDisplay(std::shared_ptr<GpuSprite> root, Stage& nativeStage, const QRectF& viewport);

    GpuSprite& root() const { return *_root; }
    GpuStage& stage() { return _stage; }
    const GpuStage& stage() const { return _stage; }
    ClassicOverlay& classicOverlay() { return _overlay; }
    GpuJuggler& juggler() { return _juggler; }
    Stage& nativeStage() const { return _nativeStage; }
    GpuSurface& surface() const { return _nativeStage.surface(); }

    const QRectF& viewport() const { return _viewport; }
    /// From stage units to screen pixels.
    QTransform stageToScreen() const;

    /// Runs the juggler on every frame.
    void start();
    /// Halts the juggler, the drawing and the touches until the next `start`.
    void stop();

private:
    void advance(double seconds) { _juggler.advanceTime(seconds); }

    Stage& _nativeStage;
    QRectF _viewport;
    GpuJuggler _juggler;
    GpuStage _stage;
    ClassicOverlay _overlay;
    std::shared_ptr<GpuSprite> _root;
};

} // namespace dorplet
