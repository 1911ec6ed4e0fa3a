/*
 * Turns a type key into an instance: the nearest injector with a provider for it builds the
 * instance on first request, then returns the same pointer until the key is mapped anew or
 * removed.
 */
#include "platform/di/Injector.h"

namespace dorplet {

Injector::~Injector() {
    _providers.clear();
    while (!_instances.empty()) {
        // The instance leaves the list before it is destroyed, so its destructor never runs while
        // the list is being changed.
        const auto newest = std::move(_instances.back());
        _instances.pop_back();
    }
}

void Injector::provide(std::type_index key, Factory make) {
    remove(key);
    _providers[key].make = std::move(make);
}

void Injector::remove(std::type_index key) {
    _providers.erase(key);
    std::erase_if(_instances, [key](const auto& instance) { return instance.first == key; });
}

bool Injector::provides(std::type_index key) const {
    return _providers.contains(key) || (_parent && _parent->provides(key));
}

void* Injector::resolve(std::type_index key) {
    const auto found = _providers.find(key);
    if (found == _providers.end()) {
        if (!_parent)
            throw Error(QString("Nothing is mapped for %1.").arg(key.name()));
        // The parent builds with itself as the injector, so its instances never receive what only
        // a child maps.
        return _parent->resolve(key);
    }

    Provider& provider = found->second;
    if (!provider.instance) {
        auto instance = provider.make(*this);
        provider.instance = instance.get();
        // Dependencies resolved during `make` are already listed by now, which is what makes
        // newest-first destruction right.
        _instances.emplace_back(key, std::move(instance));
    }
    return provider.instance;
}

} // namespace dorplet
