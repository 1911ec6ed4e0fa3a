#include "platform/di/MediatorRegistry.h"

#include "platform/core/Scheduler.h"

namespace dorplet {

void MediatorRegistry::attach(const void* view, std::type_index viewClass, Injector& scope) {
    if (_mediators.contains(view))
        return;
    const auto mediatorClass = _mediatorClasses.find(viewClass);
    if (mediatorClass == _mediatorClasses.end())
        throw Error(QString("No mediator is mapped for %1.").arg(viewClass.name()));
    _mediators.emplace(view, mediatorClass->second(scope)).first->second->initialize();
}

void MediatorRegistry::detach(const void* view) {
    auto entry = _mediators.extract(view);
    if (!entry)
        return;
    entry.mapped()->destroy();
    // The mediator's own handler may be what led here, so it goes only after that has returned.
    _leaving.push_back(std::move(entry.mapped()));
    callLater(this, [this] { _leaving.clear(); });
}

} // namespace dorplet
