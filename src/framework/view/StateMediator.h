#pragma once

#include "framework/navigation/Responders.h"
#include "platform/di/MediatorRegistry.h"
#include "platform/display/DisplayObject.h"

namespace dorplet {

/// The base of the screens' mediators: shows the view when its state begins and hides it when the state ends.
class StateMediator : public ViewMediator, public InitResponder, public TransitionResponder {
public:
    /// Hides the view. An override that does not call this leaves the view visible until its first outro.
    void initialize() override;

    /// Runs once the view is shown. The navigator waits for `introComplete`, which by default comes at once.
    virtual void intro();
    virtual void introComplete();

    /// The navigator waits for `outroComplete`, which by default comes at once. To let it go on while the view is
    /// still leaving, call `notifyOutroComplete` first.
    virtual void outro();
    /// Lets the navigator go on, and hides the view.
    virtual void outroComplete();

    void transitionIn(Callback callOnComplete) final;
    void transitionOut(Callback callOnComplete) final;

    /// Set by the state map before `initialize`.
    DisplayObject* viewComponent = nullptr;

protected:
    void notifiyIntroComplete();
    void notifyOutroComplete();

private:
    Callback _callOnTransitionInComplete;
    Callback _callOnTransitionOutComplete;
    bool _isActive = false;
};

} // namespace dorplet
