#pragma once

#include "framework/navigation/NavState.h"
#include "platform/core/Trackable.h"

namespace dorplet {

/// Takes part in navigation through any of the behaviours below. They are handed the `full` state and, as
/// `truncated`, what follows the responder's own path in it.
class Responder {
public:
    virtual ~Responder() = default;
};

class InitResponder : public virtual Responder {
public:
    /// Runs once, before any other behaviour.
    virtual void initialize() = 0;
};

/// The navigator waits for `done`, so it must come.
class TransitionResponder : public virtual Responder {
public:
    virtual void transitionIn(Callback done) = 0;
    virtual void transitionOut(Callback done) = 0;
};

class UpdateResponder : public virtual Responder {
public:
    /// Runs on every change to a state under the responder's path, overlays over it included.
    virtual void updateState(const NavState& truncated, const NavState& full) = 0;
};

class ValidationResponder : public virtual Responder {
public:
    virtual bool validate(const NavState& truncated, const NavState& full) = 0;
};

/// Where one of these covers a request, it alone decides: plain validators are not asked.
class AsyncValidationResponder : public virtual ValidationResponder {
public:
    virtual void prepareValidation(const NavState& truncated, const NavState& full, Callback done) = 0;
};

class RedirectResponder : public virtual ValidationResponder {
public:
    /// The state to request in place of one that `validate` refused.
    virtual NavState redirect(const NavState& truncated, const NavState& full) = 0;
};

} // namespace dorplet
