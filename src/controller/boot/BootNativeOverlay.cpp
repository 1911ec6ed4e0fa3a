/*
 * Creates the overlay inside the GPU display's classic overlay and maps that same instance for
 * injection. It takes the stage's size at this moment, so the size must be set beforehand.
 */
#include "controller/boot/BootNativeOverlay.h"

#include "framework/logging/Log.h"
#include "framework/view/NativeOverlay.h"

namespace dorplet {

void BootNativeOverlay::execute() {
    auto& overlay = _gpu.classicOverlay().emplace<NativeOverlay>(_gpu.viewport(), _gpu.stage().stageWidth(),
                                                                 _gpu.stage().stageHeight());
    _injector.map<NativeOverlay>().toValue(overlay);
    log.info("NativeOverlay created and added.");
}

} // namespace dorplet
