/*
 * Builds a mapping's view, mediator and responders on first use and keeps them. The navigator
 * reaches them through callbacks, so registering a path creates nothing yet. View and mediator
 * come as a pair: asking for either builds both.
 */
#include "framework/navigation/StateMapping.h"

namespace dorplet {

StateMapping::StateMapping(std::vector<NavState> paths, Injector& injector, StateNavigator& navigator, GpuDisplay& gpu,
                           FindView findView)
    : _route(std::make_shared<StateRoute>(std::move(paths))), _scope(&injector), _navigator(navigator), _gpu(gpu),
      _findView(std::move(findView)) {}

// The mediator goes first, while its view is still in place.
StateMapping::~StateMapping() {
    if (_mediator)
        _mediator->destroy();
    if (_view)
        _view->removeFromParent();
}

StateMapping& StateMapping::asDynamic() {
    _route->isDynamic = true;
    return *this;
}

DisplayObjectContainer& StateMapping::view() {
    initialize();
    return *_view;
}

StateMediator& StateMapping::mediator() {
    if (!_mediator) {
        // Creating the view also maps it in `_scope`, so this must precede the mediator, whose
        // constructor may ask for it.
        _view = _viewClass(_scope);
        layerFor(*_view).addChild(_view);
        _mediator = _mediatorClass(_scope);
        _mediator->viewComponent = _view.get();
        _mediator->initialize();
    }
    return *_mediator;
}

DisplayObjectContainer& StateMapping::layerFor(const DisplayObject& view) const {
    if (_parentType)
        return _findView(*_parentType);
    if (view.kind() == DisplayKind::Classic)
        return _gpu.classicOverlay();
    return _gpu.root();
}

std::function<Responder&()> StateMapping::lazyResponder(Class<Responder> responderClass) {
    // The reference to the new list element stays valid when further responders are added, so each
    // callback keeps its own slot.
    return [this, responderClass = std::move(responderClass), &responder = _responders.emplace_back()]() -> Responder& {
        if (!responder) {
            responder = responderClass(_scope);
            if (auto* initResponder = dynamic_cast<InitResponder*>(responder.get()))
                initResponder->initialize();
        }
        return *responder;
    };
}

} // namespace dorplet
