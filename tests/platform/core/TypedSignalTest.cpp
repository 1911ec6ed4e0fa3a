/*
 * Checks how `TypedSignal` keeps its listeners: what counts as the same listener, and what happens
 * when listeners, their owners or the signal itself go away in the middle of a dispatch.
 */
#include "platform/core/TypedSignal.h"

#include <gmock/gmock.h>

namespace dorplet {
namespace {

struct Counter : Trackable {
    void count() { ++total; }
    void addUp(int value) { total += value; }

    int total = 0;
};

TEST(TypedSignal, TellsListenersApartByOwnerAndMember) {
    TypedSignal<int, QString> signal;
    Counter counter;
    signal.add(&counter, &Counter::addUp);
    // Adding the same owner and member again has no effect. The first dispatch gives 10 + 1, and
    // the second adds 100 without the one-time `count`, which makes 111.
    signal.add(&counter, &Counter::addUp);
    signal.addOnce(&counter, &Counter::count);
    signal.dispatch(10, "dropped");
    signal.dispatch(100, "dropped");
    EXPECT_EQ(counter.total, 111);

    signal.add(&counter, &Counter::count);
    signal.remove(&counter, &Counter::addUp);
    signal.dispatch(1000, "dropped");
    EXPECT_EQ(counter.total, 112);
}

TEST(TypedSignal, SurvivesChangesDuringADispatch) {
    auto signal = std::make_unique<TypedSignal<>>();
    Counter stays, removed, added;
    auto destroyed = std::make_unique<Counter>();
    // This runs first and changes what comes after it in the same dispatch. A removed listener and
    // one whose owner is gone must not be called, and one that is added has to wait for the next
    // dispatch.
    signal->addOnce(&stays, [&] {
        signal->remove(&removed);
        signal->add(&added, &Counter::count);
        destroyed.reset();
    });
    signal->add(&removed, &Counter::count);
    signal->add(destroyed.get(), [] { FAIL() << "its owner is gone"; });
    signal->add(&stays, &Counter::count);
    signal->dispatch();
    EXPECT_EQ(std::tuple(stays.total, removed.total, added.total), std::tuple(1, 0, 0));

    // The dispatch must stop once its signal is destroyed. `added` joined the signal earlier and
    // so is still counted before that.
    signal->add(&stays, [&] { signal.reset(); });
    signal->add(&stays, [] { FAIL() << "the signal is gone"; });
    signal->dispatch();
    EXPECT_EQ(added.total, 1);
}

} // namespace
} // namespace dorplet
