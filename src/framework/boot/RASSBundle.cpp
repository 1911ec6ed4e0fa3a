/*
 * Fills a new context with the shared services and then the asset and state map extensions. Which
 * extensions those are is decided by two virtual methods, so a variant bundle overrides one of
 * them and keeps the rest of `extend`.
 */
#include "framework/boot/RASSBundle.h"

#include "framework/assets/AssetExtension.h"
#include "framework/navigation/StateMapExtension.h"
#include "platform/di/AsyncCommandQueue.h"
#include "platform/di/CommandRouters.h"
#include "platform/di/MediatorRegistry.h"

namespace dorplet {

void generic::RASSBundle::extend(DiContext& context) {
    Injector& injector = context.injector();
    // One instance each per context, mapped ahead of the extensions so that these can use them.
    injector.map<ContextEventBus>().asSingleton();
    injector.map<AsyncCommandQueue>().asSingleton();
    injector.map<DirectCommandRunner>().asSingleton();
    injector.map<EventCommandRouter>().asSingleton();
    injector.map<SignalCommandRouter>().asSingleton();
    injector.map<MediatorRegistry>().asSingleton();
    context.install(getAssetExtensionClass());
    context.install(getStateMapExtensionClass());
}

Class<ExtensionBundle> generic::RASSBundle::getAssetExtensionClass() const {
    return classOf<AssetExtension>;
}

Class<ExtensionBundle> generic::RASSBundle::getStateMapExtensionClass() const {
    return classOf<StateMapExtension>;
}

Class<ExtensionBundle> runtime::RASSBundle::getAssetExtensionClass() const {
    return classOf<FileSystemAssetExtension>;
}

} // namespace dorplet
