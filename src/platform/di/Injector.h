#pragma once

#include "platform/core/Error.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace dorplet {

/// Builds objects by handing their constructors the instances mapped to the types of their reference parameters.
class Injector {
public:
    template <class T>
    class Mapping;

    /// A child injector falls back on its parent for the types it does not map itself.
    explicit Injector(Injector* parent = nullptr) : _parent(parent) {}
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;
    /// Destroys the instances newest first, so each outlives those that were given it.
    ~Injector();

    template <class T>
    Mapping<T> map() {
        return Mapping<T>(*this);
    }

    template <class T>
    void unmap() {
        remove(keyOf<T>());
    }

    template <class T>
    bool hasMapping() const {
        return provides(keyOf<T>());
    }

    /// Throws an `Error` when the type is not mapped.
    template <class T>
    T& getInstance() {
        return *static_cast<T*>(resolve(keyOf<T>()));
    }

    /// Makes a new `T` with its shortest constructor.
    template <class T, class... Dependencies>
    std::shared_ptr<T> instantiate();

private:
    using Factory = std::function<std::shared_ptr<void>(Injector&)>;

    struct Provider {
        Factory make;
        void* instance = nullptr;
    };

    /// Stands in for one constructor parameter of `Target`, and turns into whichever reference that is.
    template <class Target>
    struct Dependency {
        Injector& injector;

        template <class T>
        requires(!std::is_same_v<std::remove_cv_t<T>, Target>) operator T&() const { return injector.getInstance<T>(); }
    };

    /// Keyed by the pointer type, so that a forward declaration is enough to ask for a type.
    template <class T>
    static std::type_index keyOf() {
        return typeid(std::remove_cv_t<T>*);
    }

    void provide(std::type_index key, Factory make);
    void remove(std::type_index key);
    bool provides(std::type_index key) const;
    void* resolve(std::type_index key);

    Injector* _parent;
    std::map<std::type_index, Provider> _providers;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _instances;
};

template <class T>
class [[nodiscard]] Injector::Mapping {
public:
    explicit Mapping(Injector& injector) : _injector(injector) {}

    /// An object that someone else owns, and keeps alive for as long as it is mapped.
    void toValue(T& value) { toValue(std::shared_ptr<T>(std::shared_ptr<T>(), &value)); }
    void toValue(std::remove_cv_t<T>&& value) { toValue(std::make_shared<T>(std::move(value))); }

    void toValue(std::shared_ptr<T> value) {
        _injector.provide(keyOf<T>(),
                          [value = std::const_pointer_cast<std::remove_cv_t<T>>(value)](Injector&) { return value; });
        _injector.resolve(keyOf<T>());
    }

    /// One instance, made when it is first asked for.
    template <class Implementation = T>
    void asSingleton() {
        _injector.provide(
            keyOf<T>(), [](Injector& injector) { return std::shared_ptr<T>(injector.instantiate<Implementation>()); });
    }

private:
    Injector& _injector;
};

template <class T, class... Dependencies>
std::shared_ptr<T> Injector::instantiate() {
    constexpr std::size_t mostParameters = 16;
    if constexpr (std::is_constructible_v<T, Dependencies...>)
        return std::make_shared<T>(Dependencies{*this}...);
    else if constexpr (sizeof...(Dependencies) < mostParameters)
        return instantiate<T, Dependencies..., Dependency<T>>();
    else
        static_assert(sizeof(T) == 0, "the class is abstract, or has no public constructor that takes only references");
}

/// A class as a value: any class derived from `Base` that the injector can build. `classOf<T>` gives one.
template <class Base>
using Class = std::function<std::shared_ptr<Base>(Injector&)>;

template <class T>
std::shared_ptr<T> classOf(Injector& injector) {
    return injector.instantiate<T>();
}

} // namespace dorplet
