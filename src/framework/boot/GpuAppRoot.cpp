/*
 * Brings the app up in two stages. `init` runs its four steps at once and leaves three listeners
 * on the display and its surface; the rest happens as their events arrive. The root view's event
 * builds and configures the context, the display's context event starts the display, and the
 * surface's context event sets the flag behind `isReady`. Each handler first removes its own
 * listener, so a context created later does not repeat the work.
 */
#include "framework/boot/GpuAppRoot.h"

#include "framework/boot/PostConfig.h"
#include "framework/boot/PreConfig.h"
#include "framework/boot/RASSBundle.h"
#include "framework/device/Device.h"
#include "framework/logging/Log.h"

namespace dorplet {

GpuAppRoot::GpuAppRoot(Stage& stage, Classes classes) : _stage(stage), _classes(std::move(classes)) {
    if (!_classes.device)
        _classes.device = classOf<Device>;
    if (!_classes.bundle)
        _classes.bundle = classOf<generic::RASSBundle>;
}

GpuAppRoot::~GpuAppRoot() {
    // Named in full because a subclass's override can no longer be reached from this destructor.
    GpuAppRoot::removeSplash();
}

void GpuAppRoot::init() {
    initDevice();
    initDefaults();
    initSplash();
    initGpu();
}

void GpuAppRoot::removeSplash() {
    if (_splash)
        std::exchange(_splash, nullptr)->removeFromParent();
}

void GpuAppRoot::initDevice() {
    // The context does not exist yet, so the device class is built from an empty injector and
    // cannot ask for mapped objects.
    Injector nothingMapped;
    _device = _classes.device(nothingMapped);
    _device->init(_stage);
}

void GpuAppRoot::initDefaults() {
    _stage.options() = {.align = "TL", .scaleMode = "noScale", .quality = "low"};
}

void GpuAppRoot::initGpu() {
    _gpu = std::make_unique<GpuDisplay>(std::make_shared<ContextView>(), _stage, getGpuViewport());
    // Until `BootGestures`.
    _gpu->stage().setTouchable(false);
    _gpu->addEventListener(GpuDisplay::ROOT_CREATED, this, &GpuAppRoot::gpu_rootCreated_handler);
    _gpu->addEventListener(GpuDisplay::CONTEXT_CREATE, this, &GpuAppRoot::gpu_contextCreate_handler);
    _gpu->surface().addEventListener(GpuSurface::CONTEXT_CREATE, this, &GpuAppRoot::gpuSurface_contextCreate_handler);
}

QRectF GpuAppRoot::getGpuViewport() const {
    // Needs an initialised device, whose resolution is not a number before that; hence
    // `initDevice` comes first in `init`.
    return {0, 0, _device->screenResolutionX(), _device->screenResolutionY()};
}

Bitmap& GpuAppRoot::showSplash(const QByteArray& bytes, double rotation, double y) {
    _splash = std::make_shared<Bitmap>(QImage::fromData(bytes));
    _splash->setRotation(rotation);
    _splash->setY(y);
    _stage.root().addChildAt(_splash, 0);
    return *_splash;
}

void GpuAppRoot::gpu_rootCreated_handler() {
    log.info("GPU root created.");
    _gpu->removeEventListener(GpuDisplay::ROOT_CREATED, this);

    _context = std::make_unique<DiContext>();
    // Has to precede the configuration, as `PreConfig` fetches the display from this injector.
    _context->injector().map<GpuDisplay>().toValue(*_gpu);
    _context->install(_classes.bundle);
    const auto preConfig = [this](Injector& injector) {
        return std::make_shared<PreConfig>(*this, _classes.setupBootCommand, _classes.postBootCommand, injector);
    };
    // The order matters: `PreConfig` maps the signals and their commands, and `PostConfig`
    // dispatches the start signal once the app's own mappings are in place.
    _context->configure({preConfig, _classes.appConfig, classOf<PostConfig>});
    _context->initialize();
}

void GpuAppRoot::gpu_contextCreate_handler() {
    log.info("GPU context created, starting GPU framework.");
    _gpu->removeEventListener(GpuDisplay::CONTEXT_CREATE, this);
    _gpu->start();
}

void GpuAppRoot::gpuSurface_contextCreate_handler() {
    log.debug("GPU surface context created, flagging GPU surface as ready");
    _gpu->surface().removeEventListener(GpuSurface::CONTEXT_CREATE, this);
    _isReady = true;
}

} // namespace dorplet
