/*
 * Drives the navigator with stub responders on a virtual clock and compares the order of their
 * calls and the state finally reached. Screens log updates and take time for transitions, Gate
 * delays its approval, and Bouncer refuses and redirects. A request may therefore still be
 * validating or in transition when the next one arrives, which is what most of these tests are
 * about. go() and back() wait until everything has settled, while a bare request() leaves the work
 * in progress.
 */
#include "framework/navigation/StateHistory.h"
#include "platform/core/VirtualScheduler.h"

#include <gmock/gmock.h>

namespace dorplet {
namespace {

/// Notes what it is asked to do, and takes 100 ms for each transition.
struct Screen : TransitionResponder, UpdateResponder, Trackable {
    Screen(QString screenName, QStringList& sharedEvents) : name(std::move(screenName)), events(sharedEvents) {}

    void transitionIn(Callback done) override { run(" in", done); }
    void transitionOut(Callback done) override { run(" out", done); }
    void updateState(const NavState& truncated, const NavState&) override { events << name + ' ' + truncated.path(); }

    void run(const char* direction, const Callback& done) {
        events << name + direction;
        callAfter(100, this, done);
        // Every transition reports its end a second time, 50 ms later. The navigator has to ignore
        // that, or it would move on too early in whatever it is doing by then.
        callAfter(150, this, done);
    }

    QString name;
    QStringList& events;
};

struct Gate : AsyncValidationResponder, Trackable {
    void prepareValidation(const NavState&, const NavState&, Callback done) override { callAfter(1000, this, done); }
    bool validate(const NavState&, const NavState&) override { return true; }
};

struct Bouncer : RedirectResponder {
    bool validate(const NavState&, const NavState&) override { return false; }
    NavState redirect(const NavState&, const NavState&) override { return "/b/"; }
};

struct Navigation : testing::Test {
    Navigation() {
        // The plain names become routes such as "/a/". The flag on "/help/" makes it an overlay,
        // which is added to the current state instead of replacing it.
        for (const char* name : {"a", "b", "c"})
            add<Screen>({{name}}, name, events);
        add<Screen>({{"/help/"}, true}, "help", events);
        navigator.start("/");
    }

    template <class T, class... Arguments>
    void add(const StateRoute& route, Arguments&&... arguments) {
        const auto responder = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        // The lambda owns the responder and hands out the same instance each time, so it lives as
        // long as the navigator keeps the route.
        navigator.add<T>(std::make_shared<StateRoute>(route), [responder]() -> Responder& { return *responder; });
    }

    QString settled() {
        // Outlasts a 1000 ms validation and the 100 ms transitions on both sides of it.
        clock.advance(5000);
        return navigator.currentState().path();
    }

    QString go(const char* path) {
        navigator.request(path);
        return settled();
    }

    QString back() {
        history.back();
        return settled();
    }

    VirtualScheduler clock;
    // Stands before the navigator because the screens it holds write here by reference.
    QStringList events;
    StateNavigator navigator;
    StateHistory history{navigator};
};

TEST(NavState, NormalisesAndMatchesBySegments) {
    const NavState state("BG//Maker/activity/Kite");
    EXPECT_EQ(state.path(), "/bg/maker/activity/kite/");
    // A pattern is compared segment by segment from the start, and the state may go on after it. A
    // star stands for exactly one segment that must exist, so a fifth segment is missing in the
    // last case and the root does not match "*".
    for (const auto& [pattern, matches] : {std::pair{"/bg/", true},
                                           {"/bg/*/activity/*/", true},
                                           {"*", true},
                                           {"/b/", false},
                                           {"/maker/", false},
                                           {"/bg/maker/activity/kite/*/", false}})
        EXPECT_EQ(state.contains(pattern), matches) << pattern;
    EXPECT_FALSE(NavState("/").contains("*"));
    EXPECT_EQ(state.subtract("/bg/*/").path(), "/activity/kite/");
}

TEST_F(Navigation, WaitsForExitsThenUpdatesThenEnters) {
    go("/a/");
    go("/a/deeper/");
    // Normalises to the state already current, so nothing happens; the null path after it is
    // ignored too.
    go("/A/deeper");
    navigator.request(QString());
    navigator.request("/b/");
    clock.advance(99);
    EXPECT_EQ(events, QStringList({"a /", "a in", "a /deeper/", "a out"}));
    settled();
    EXPECT_EQ(events.mid(4), QStringList({"b /", "b in"}));
}

TEST_F(Navigation, TakesTheNewestRequestMadeDuringATransition) {
    for (const char* path : {"/a/", "/b/", "/c/"})
        navigator.request(path);
    // "/b/" is overwritten by "/c/" while the first screen is still entering, and so is neither
    // updated nor shown.
    EXPECT_EQ(settled(), "/c/");
    EXPECT_EQ(events, QStringList({"a /", "a in", "a out", "c /", "c in"}));
}

TEST_F(Navigation, DropsARequestThatIsOvertakenWhileItIsValidated) {
    add<Gate>({{"/a/"}});
    navigator.request("/a/");
    clock.advance(500);
    EXPECT_EQ(go("/b/"), "/b/");
    navigator.request("/a/");
    // Asking for the state that is already current still overtakes the pending "/a/", although it
    // causes no events itself.
    EXPECT_EQ(go("/b/"), "/b/");
    EXPECT_EQ(events, QStringList({"b /", "b in"}));
}

TEST_F(Navigation, HeedsPlainValidatorsOnlyWhereNoAsynchronousOneCovers) {
    add<Bouncer>({{"/a/"}});
    navigator.registerRedirect("/old/", "/c/");
    EXPECT_EQ(go("/a/"), "/b/");
    EXPECT_EQ(go("/old/"), "/c/");
    // This asynchronous validator covers every path, so the refusal that sent "/a/" to "/b/" no
    // longer counts.
    add<Gate>({{"*"}});
    EXPECT_EQ(go("/a/"), "/a/");
}

TEST_F(Navigation, GoesBackWithoutReopeningAnOverlayOrReachingTheRoot) {
    go("/a/");
    // With only the root before it, the history has nowhere to go and stays.
    EXPECT_EQ(back(), "/a/");
    go("/b/");
    EXPECT_EQ(go("/help/"), "/b/@overlay/help/");
    EXPECT_EQ(back(), "/b/");
    go("/help/");
    navigator.removeDynamic();
    EXPECT_EQ(settled(), "/b/");
    go("/help/");
    go("/c/");
    EXPECT_EQ(back(), "/b/");
    EXPECT_EQ(back(), "/a/");
    // Once for the first visit and once for the return from "/c/"; opening or closing the overlay
    // does not make the screen enter again.
    EXPECT_EQ(events.count("b in"), 2);
}

TEST_F(Navigation, RemembersAHundredStates) {
    for (int step = 1; step <= 120; ++step)
        navigator.request("/unmapped/" + QString::number(step));
    for (int step = 0; step < 120; ++step)
        history.back();
    // Of 120 states the last hundred are kept, 21 to 120, and going back further stops at the
    // oldest.
    EXPECT_EQ(settled(), "/unmapped/21/");
}

} // namespace
} // namespace dorplet
