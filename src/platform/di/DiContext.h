#pragma once

#include "platform/core/Trackable.h"
#include "platform/di/Injector.h"

namespace dorplet {

class DiContext;

/// Adds facilities to a context by mapping them in its injector.
class ExtensionBundle {
public:
    virtual ~ExtensionBundle() = default;
    virtual void extend(DiContext& context) = 0;
};

/// One step of setting a context up.
class ContextConfig {
public:
    virtual ~ContextConfig() = default;
    virtual void configure() = 0;
};

/// Owns the injector, and through it everything that lives as long as the app.
class DiContext final : public Trackable {
public:
    /// The context and its injector can be injected from the start.
    DiContext();

    Injector& injector() { return _injector; }

    void install(const Class<ExtensionBundle>& bundleClass);
    /// Queues configuration steps for `initialize`.
    void configure(std::initializer_list<Class<ContextConfig>> configs);
    /// Builds each queued step and runs it, in order: a step can be given what the earlier ones mapped.
    void initialize();

    /// Keeps an object alive until it is released.
    void detain(std::shared_ptr<const Trackable> object);
    /// The object goes once the running handler has returned, so it may release itself.
    void release(const Trackable* object);

private:
    Injector _injector;
    std::vector<Class<ContextConfig>> _queuedConfigs;
    std::vector<std::shared_ptr<ContextConfig>> _configs;
    std::vector<std::shared_ptr<const Trackable>> _detained;
};

} // namespace dorplet
