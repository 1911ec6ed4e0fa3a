#pragma once

#include "framework/navigation/StateNavigator.h"
#include "framework/view/StateMediator.h"
#include "platform/display/GpuDisplay.h"

namespace dorplet {

/// Binds some paths to one view, its mediator and further responders. Each is built by the injector when it is first
/// needed, and kept. The mediator's constructor may name the view.
class StateMapping {
public:
    /// Finds the view of another mapping by its class.
    using FindView = std::function<DisplayObjectContainer&(std::type_index)>;

    StateMapping(std::vector<NavState> paths, Injector& injector, StateNavigator& navigator, GpuDisplay& gpu,
                 FindView findView);
    ~StateMapping();

    /// A GPU view joins the GPU root, a classic one the classic overlay.
    template <class View>
    StateMapping& toView() {
        _viewType = typeid(View);
        _viewClass = [](Injector& scope) {
            const auto view = scope.instantiate<View>();
            scope.map<View>().toValue(view);
            return view;
        };
        return *this;
    }

    template <class Mediator>
    StateMapping& withMediator() {
        _mediatorClass = classOf<Mediator>;
        _navigator.add<Mediator>(_route, [this]() -> Responder& { return mediator(); });
        return *this;
    }

    /// The view joins that of an earlier mapping instead.
    template <class ParentView>
    StateMapping& withParent() {
        _parentType = typeid(ParentView);
        return *this;
    }

    /// Makes the paths overlays.
    StateMapping& asDynamic();

    template <class... Responders>
    StateMapping& withResponders() {
        (_navigator.add<Responders>(_route, lazyResponder(classOf<Responders>)), ...);
        return *this;
    }

    /// Builds the view and the mediator now.
    void initialize() { mediator(); }

    bool hasViewOf(std::type_index viewType) const { return _viewType == viewType; }
    /// Builds the view and the mediator if need be.
    DisplayObjectContainer& view();

private:
    StateMediator& mediator();
    DisplayObjectContainer& layerFor(const DisplayObject& view) const;
    std::function<Responder&()> lazyResponder(Class<Responder> responderClass);

    std::shared_ptr<StateRoute> _route;
    Injector _scope;
    StateNavigator& _navigator;
    GpuDisplay& _gpu;
    FindView _findView;

    std::optional<std::type_index> _viewType;
    std::optional<std::type_index> _parentType;
    Class<DisplayObjectContainer> _viewClass;
    Class<StateMediator> _mediatorClass;

    std::shared_ptr<DisplayObjectContainer> _view;
    std::shared_ptr<StateMediator> _mediator;
    std::list<std::shared_ptr<Responder>> _responders;
};

} // namespace dorplet
