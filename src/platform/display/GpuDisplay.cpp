/*
 * Shows a GPU stage and an overlay as two layers of the native stage, both under the same mapping.
 * The constructor queues the announcements, and `start` and `stop` attach the juggler to the
 * scheduler's frames and detach it.
 */
#include "platform/display/GpuDisplay.h"

#include "platform/core/Scheduler.h"

namespace dorplet {

GpuDisplay::GpuDisplay(std::shared_ptr<GpuSprite> root, Stage& nativeStage, const QRectF& viewport)
    : _nativeStage(nativeStage), _viewport(viewport), _stage(viewport.size()), _overlay(_stage),
      _root(std::move(root)) {
    _stage.addChild(_root);
    nativeStage.addLayer(_stage, [this] { return stageToScreen(); });
    nativeStage.addLayer(_overlay, [this] { return stageToScreen(); });
    surface().addEventListener(CONTEXT_CREATE, this, [this](const Event& event) { dispatchEvent(event); });
    const auto announce = [this] {
        dispatchEvent(Event(ROOT_CREATED));
        surface().announceContext();
    };
    callLater(this, [this, announce] { surface().whenAvailable(this, announce); });
}

QTransform GpuDisplay::stageToScreen() const {
    // The scale applies before the shift: with a viewport 800 wide at x = 100 and a stage 400
    // wide, x = 50 becomes 50 * 2 + 100 = 200.
    return QTransform::fromTranslate(_viewport.x(), _viewport.y())
        .scale(_viewport.width() / _stage.stageWidth(), _viewport.height() / _stage.stageHeight());
}

void GpuDisplay::start() {
    _nativeStage.setSuspended(false);
    Scheduler::current().enterFrame.add(this, &GpuDisplay::advance);
    // The condition is asked later, so it follows clips that come and go.
    Scheduler::current().keepFramesWhile(*this, [this] { return _juggler.numClips() > 0; });
}

void GpuDisplay::stop() {
    _nativeStage.setSuspended(true);
    Scheduler::current().enterFrame.remove(this);
    Scheduler::current().stopKeepingFrames(*this);
}

} // namespace dorplet
