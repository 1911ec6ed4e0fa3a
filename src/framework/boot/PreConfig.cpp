/*
 * Prepares the injector and the routes that the rest of the boot depends on. The start signal
 * leads to the app's setup command, the first surface context to `GpuContextCreatedCommand`, and
 * the completion signal to the app's post-boot command.
 */
#include "framework/boot/PreConfig.h"

#include "framework/boot/GpuContextCreatedCommand.h"

namespace dorplet {

PreConfig::PreConfig(IAppRoot& appRoot, Class<ContextCommand> setupBootCommandClass,
                     Class<ContextCommand> postBootCommandClass, Injector& injector)
    : _appRoot(appRoot), _setupBootCommandClass(std::move(setupBootCommandClass)),
      _postBootCommandClass(std::move(postBootCommandClass)), _injector(injector) {}

void PreConfig::configure() {
    auto& gpu = _injector.getInstance<GpuDisplay>();
    auto& eventBus = _injector.getInstance<ContextEventBus>();
    // Repeats the surface's event on the context's bus, where the event router can turn it into a
    // command.
    gpu.surface().addEventListener(GpuSurface::CONTEXT_CREATE, this,
                                   [&eventBus](const Event& event) { eventBus.dispatchEvent(event); });

    _injector.map<IAppRoot>().toValue(_appRoot);
    _injector.map<IDevice>().toValue(_appRoot.device());
    _injector.map<GpuJuggler>().toValue(gpu.juggler());
    _injector.map<Stage>().toValue(gpu.nativeStage());
    // Singletons, because whoever dispatches a signal must hold the same object that the router
    // has mapped.
    _injector.map<StartupSignal>().asSingleton();
    _injector.map<StartupCompleteSignal>().asSingleton();

    auto& signalRouter = _injector.getInstance<SignalCommandRouter>();
    signalRouter.map<StartupSignal>().toCommand(_setupBootCommandClass).once();
    _injector.getInstance<EventCommandRouter>()
        .map(GpuSurface::CONTEXT_CREATE)
        .toCommand<GpuContextCreatedCommand>()
        .once();
    signalRouter.map<StartupCompleteSignal>().toCommand(_postBootCommandClass).once();
}

} // namespace dorplet
