/*
 * Sets up a context in two phases. Bundles are built by the injector and extend the context at
 * once, while configuration steps wait in a queue until `initialize` builds and runs them.
 */
#include "platform/di/DiContext.h"

#include "platform/core/Scheduler.h"

namespace dorplet {

DiContext::DiContext() {
    _injector.map<DiContext>().toValue(*this);
    _injector.map<Injector>().toValue(_injector);
}

void DiContext::install(const Class<ExtensionBundle>& bundleClass) {
    bundleClass(_injector)->extend(*this);
}

void DiContext::configure(std::initializer_list<Class<ContextConfig>> configs) {
    _queuedConfigs.insert(_queuedConfigs.end(), configs);
}

void DiContext::initialize() {
    // The queue is emptied before the first step runs, so a step that calls `configure` leaves
    // this loop undisturbed; what it adds waits for another `initialize`.
    for (const auto& configClass : std::exchange(_queuedConfigs, {}))
        _configs.emplace_back(configClass(_injector))->configure();
}

void DiContext::detain(std::shared_ptr<const Trackable> object) {
    _detained.push_back(std::move(object));
}

void DiContext::release(const Trackable* object) {
    // The watch is taken now because an object that is gone by then may have left its address to
    // another one.
    callLater(this, [this, object, watch = object->watch()] {
        if (!watch.expired())
            std::erase_if(_detained, [object](const auto& detained) { return detained.get() == object; });
    });
}

} // namespace dorplet
