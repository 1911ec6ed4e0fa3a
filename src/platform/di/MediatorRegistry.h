#pragma once

#include "platform/core/Trackable.h"
#include "platform/di/Injector.h"

namespace dorplet {

/// Stands between one view and the rest of the app.
class ViewMediator : public Trackable {
public:
    virtual ~ViewMediator() = default;

    virtual void initialize() {}
    /// Called before the mediator is removed from its view.
    virtual void destroy() {}
};

/// Gives mediators to views that other views make in code. A mediator's constructor names its view.
class MediatorRegistry final : public Trackable {
public:
    template <class View>
    struct [[nodiscard]] Mapping {
        Class<ViewMediator>& mediatorClass;

        template <class Mediator>
        void toMediator() {
            mediatorClass = classOf<Mediator>;
        }
    };

    explicit MediatorRegistry(Injector& injector) : _injector(injector) {}

    template <class View>
    Mapping<View> map() {
        return {_mediatorClasses[typeid(View)]};
    }

    /// Makes and initialises the view's mediator, unless it has one. The view must outlive its mediation.
    template <class View>
    void mediate(View& view) {
        Injector scope(&_injector);
        scope.map<View>().toValue(view);
        attach(&view, typeid(View), scope);
    }

    template <class View>
    void unmediate(View& view) {
        detach(&view);
    }

private:
    void attach(const void* view, std::type_index viewClass, Injector& scope);
    void detach(const void* view);

    Injector& _injector;
    std::map<std::type_index, Class<ViewMediator>> _mediatorClasses;
    std::map<const void*, std::shared_ptr<ViewMediator>> _mediators;
    std::vector<std::shared_ptr<ViewMediator>> _leaving;
};

} // namespace dorplet
