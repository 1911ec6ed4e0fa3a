/*
 * Carries a request through redirects, validation and transition. `request` resolves the target,
 * `validate` and `decide` ask the matching responders, and `grant` makes the state current. From
 * there `enter` and `finishTransition` follow, each once the responders before it have reported.
 * `_isInTransition` holds new requests back in `_waiting` during that chain, while a validation
 * can be dropped at any time by resetting `_validation`.
 */
#include "framework/navigation/StateNavigator.h"

#include "platform/core/Scheduler.h"

#include <set>

namespace dorplet {

namespace {

/// Starts a task for each item, and calls `then` when every one of them has reported; a second report counts for
/// nothing.
template <class Item, class Start>
void whenAllDone(const std::vector<Item>& items, Start start, const Callback& then) {
    // Holds the numbers of the tasks still running; erasing a number succeeds once, which is how a
    // repeated report is ignored.
    const auto running = std::make_shared<std::set<std::size_t>>();
    const auto reporter = [&](std::size_t task) -> Callback {
        running->insert(task);
        return [running, task, then] {
            if (running->erase(task) && running->empty())
                then();
        };
    };

    // An extra task, numbered one past the last item, stays open until the loop ends. Without it a
    // task that reports at once could trigger `then` before the next has started, and an empty
    // list would never trigger it.
    const Callback allStarted = reporter(items.size());
    for (std::size_t task = 0; task < items.size(); ++task)
        start(items[task], reporter(task));
    allStarted();
}

template <class Behaviour, class Entry>
Behaviour* behaviour(Entry* entry) {
    // Asking for a behaviour calls `provide`, so the question alone can build the responder. The
    // result is null when it lacks that behaviour.
    return dynamic_cast<Behaviour*>(&entry->provide());
}

} // namespace

void StateNavigator::start(const NavState& defaultState) {
    // This bypasses `resolve` too, so redirects do not apply to the default state.
    grant(defaultState);
}

void StateNavigator::request(const NavState& state) {
    // Only the latest request is kept; a second one during the same transition overwrites the
    // first.
    if (_isInTransition) {
        _waiting = state;
        return;
    }
    // A validation under way is abandoned even if the new request turns out to be the current
    // state.
    _validation.reset();
    if (const NavState full = resolve(state); full != _current)
        validate(full);
}

void StateNavigator::request(const QString& path) {
    if (!path.isNull())
        request(NavState(path));
}

void StateNavigator::removeDynamic() {
    if (isDynamic(_current))
        request(getStateWithoutDynamic(_current));
}

NavState StateNavigator::getStateWithoutDynamic(const NavState& state) const {
    const QStringList& segments = state.segments();
    for (qsizetype index = 0; index < segments.size(); ++index) {
        // The marker counts only when a registered overlay path follows it: with "/menu/" as
        // overlay, "/home/@overlay/menu/" gives "/home/", while an unknown path after the marker
        // leaves the state whole.
        if (segments[index] == DYNAMIC && isOverlayPath(segments.mid(index + 1).join('/')))
            return segments.first(index).join('/');
    }
    return state;
}

bool StateNavigator::isOverlayPath(const NavState& state) const {
    return std::ranges::any_of(_entries, [&](const Entry& entry) {
        return entry.route->isDynamic &&
               std::ranges::any_of(entry.route->paths, [&](const NavState& path) { return state.contains(path); });
    });
}

NavState StateNavigator::resolve(NavState state) const {
    if (const auto redirect = _redirects.find(state.path()); redirect != _redirects.end())
        state = redirect->second;
    // The overlay goes on the bare state, so a new one replaces an open one: "/menu/" requested
    // over "/home/" becomes "/home/@overlay/menu/".
    return isOverlayPath(state) ? getStateWithoutDynamic(_current).add(DYNAMIC).add(state) : state;
}

std::vector<StateNavigator::Match> StateNavigator::matching(const NavState& full) {
    const NavState base = getStateWithoutDynamic(full);
    // The extra 1 skips the marker: for "/home/@overlay/menu/" the base has one segment, so the
    // overlay starts at the third, "/menu/".
    const NavState overlay =
        base == full ? NavState() : NavState(full.segments().mid(base.segments().size() + 1).join('/'));

    std::vector<Match> matches;
    for (Entry& entry : _entries) {
        // Ordinary routes match against the full state, so those of "/home/" still match, and stay
        // shown, while an overlay is open above it.
        const NavState& state = entry.route->isDynamic ? overlay : full;
        const auto& paths = entry.route->paths;
        const auto path =
            std::ranges::find_if(paths, [&](const NavState& candidate) { return state.contains(candidate); });
        if (path != paths.end())
            matches.push_back({&entry, state.subtract(*path)});
    }
    return matches;
}

void StateNavigator::validate(const NavState& full) {
    std::vector<Match> validators = matching(full);
    const bool isAsync =
        std::ranges::any_of(validators, [](const Match& match) { return match.entry->validatesAsync; });
    std::erase_if(validators,
                  [&](const Match& match) { return isAsync ? !match.entry->validatesAsync : !match.entry->validates; });
    if (!isAsync) {
        decide(full, validators);
        return;
    }

    // A fresh owner for each round: the callback below is bound to it and lapses when a newer
    // request resets it.
    _validation = std::make_unique<Trackable>();
    const auto prepare = [&](const Match& match, Callback done) {
        behaviour<AsyncValidationResponder>(match.entry)->prepareValidation(match.truncated, full, std::move(done));
    };
    whenAllDone(validators, prepare,
                guarded(_validation.get(), [this, full, validators] { decide(full, validators); }));
}

void StateNavigator::decide(const NavState& full, const std::vector<Match>& validators) {
    _validation.reset();
    for (const auto& [entry, truncated] : validators) {
        // The first refusal ends the round, and later validators are not asked.
        if (behaviour<ValidationResponder>(entry)->validate(truncated, full))
            continue;
        if (auto* redirector = behaviour<RedirectResponder>(entry)) {
            // A redirect to the refused state itself is dropped, as requesting it again could go
            // round endlessly.
            if (const NavState target = redirector->redirect(truncated, full); target != full)
                request(target);
        }
        return;
    }
    grant(full);
}

void StateNavigator::grant(const NavState& full) {
    _current = full;
    // Set before the event, so that a listener's request waits instead of starting a second
    // transition within this one.
    _isInTransition = true;
    dispatchEvent(Event(STATE_CHANGED));

    const std::vector<Match> needed = matching(full);
    std::vector<Entry*> leaving;
    for (Entry& entry : _entries) {
        // Responders that are shown and still match are left alone here; they only get an update
        // in `enter`.
        if (entry.isShown && std::ranges::find(needed, &entry, &Match::entry) == needed.end())
            leaving.push_back(&entry);
    }
    const auto transitionOut = [](Entry* entry, Callback done) {
        entry->isShown = false;
        behaviour<TransitionResponder>(entry)->transitionOut(std::move(done));
    };
    // With nothing to leave, `enter` runs immediately.
    whenAllDone(leaving, transitionOut, guarded(this, &StateNavigator::enter));
}

void StateNavigator::enter() {
    const std::vector<Match> needed = matching(_current);

    // All exist before any is updated: a container may need its children for that.
    std::vector<Entry*> entering;
    for (const Match& match : needed) {
        // `behaviour` stands first so that it runs for each match, shown or not, and thereby
        // builds the responder.
        if (behaviour<TransitionResponder>(match.entry) && !match.entry->isShown)
            entering.push_back(match.entry);
    }
    for (const auto& [entry, truncated] : needed) {
        if (auto* updater = behaviour<UpdateResponder>(entry))
            updater->updateState(truncated, _current);
    }
    const auto transitionIn = [](Entry* entry, Callback done) {
        entry->isShown = true;
        behaviour<TransitionResponder>(entry)->transitionIn(std::move(done));
    };
    whenAllDone(entering, transitionIn, guarded(this, &StateNavigator::finishTransition));
}

void StateNavigator::finishTransition() {
    // The transition still counts as running here, so a request made by a listener is put in
    // `_waiting` and picked up just below.
    dispatchEvent(Event(TRANSITION_FINISHED));
    // The responder that reported last may not be done with its own handler (it hides its view next), so a request
    // that was kept waiting starts only after that.
    if (_waiting)
        callLater(this, &StateNavigator::takeWaitingRequest);
    else
        _isInTransition = false;
}

void StateNavigator::takeWaitingRequest() {
    // Must be cleared first, or `request` would only put the state back in `_waiting`.
    _isInTransition = false;
    request(*std::exchange(_waiting, std::nullopt));
}

} // namespace dorplet
