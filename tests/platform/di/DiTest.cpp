/*
 * Checks the injector together with the signal router, the asynchronous queue and the mediator
 * registry, which create their objects on demand. The small types here take what they need by
 * constructor, and several write what happens to them into a shared `Diary`, whose lines then show
 * what ran and in what order.
 */
#include "platform/core/VirtualScheduler.h"
#include "platform/di/AsyncCommandQueue.h"
#include "platform/di/CommandRouters.h"
#include "platform/di/DiContext.h"
#include "platform/di/MediatorRegistry.h"

#include <gmock/gmock.h>

namespace dorplet {
namespace {

struct Diary {
    QStringList lines;
};

struct Engine {
    explicit Engine(Diary& sharedDiary) : diary(sharedDiary) {}
    ~Engine() { diary.lines << "engine gone"; }

    Diary& diary;
};

struct Car {
    explicit Car(Engine& sharedEngine) : engine(sharedEngine) {}
    // Reaches the diary through the engine, so the engine must still be alive when the car is
    // destroyed.
    ~Car() { engine.diary.lines << "car gone"; }

    Engine& engine;
};

TEST(Injector, SharesSingletonsAndDestroysThemAfterTheirUsers) {
    Diary diary;
    {
        Injector injector;
        // The car is mapped before the engine it needs, so simply undoing the mappings in reverse
        // would destroy the engine first.
        injector.map<Car>().asSingleton();
        injector.map<Engine>().asSingleton();
        // The diary is not mapped yet, so the engine cannot be built. The same request succeeds
        // below, so a failed attempt must leave the mappings usable.
        EXPECT_THROW(injector.getInstance<Car>(), Error);

        injector.map<Diary>().toValue(diary);
        EXPECT_EQ(&injector.getInstance<Car>().engine, &injector.getInstance<Engine>());
    }
    EXPECT_EQ(diary.lines, QStringList({"car gone", "engine gone"}));
}

struct Spoken : TypedSignal<QString> {};

struct NoteWord : ContextCommand {
    NoteWord(Diary& sharedDiary, const QString& spokenWord) : diary(sharedDiary), word(spokenWord) {}
    void execute() override { diary.lines << word; }

    Diary& diary;
    QString word;
};

struct IsLoud : CommandGuard {
    // The word is the signal's argument. The guard receives it as the command does, and the
    // command gets the injected diary beside it.
    explicit IsLoud(const QString& spokenWord) : word(spokenWord) {}
    bool approve() override { return word.isUpper(); }

    QString word;
};

TEST(SignalCommandRouter, UsesUpAOnceMappingOnlyWhenItsGuardApproves) {
    Injector injector;
    injector.map<Diary>().asSingleton();
    SignalCommandRouter router(injector);
    router.map<Spoken>().toCommand<NoteWord>().withGuards<IsLoud>().once();
    // The guard refuses "soft", which must not use up the mapping. "LOUD" passes and does. "AGAIN"
    // would pass the guard too, but finds no mapping left.
    for (const char* word : {"soft", "LOUD", "AGAIN"})
        injector.getInstance<Spoken>().dispatch(word);
    EXPECT_EQ(injector.getInstance<Diary>().lines, QStringList("LOUD"));
}

// Makes `release` public, so that a script or the test can end the step.
struct ScriptedStep : AsyncStepCommand {
    using AsyncStepCommand::release;

    void execute() override { script(*this); }

    std::function<void(ScriptedStep&)> script;
};

TEST(AsyncCommandQueue, WaitsOnlyForAwaitedStepsAndGoesOnAfterAFailure) {
    Injector injector;
    AsyncCommandQueue queue(injector);
    // Weak pointers, so that the test does not keep the steps alive and hide it if the queue lets
    // go of one it still awaits.
    std::vector<std::weak_ptr<ScriptedStep>> started;
    const auto add = [&](
                         bool awaited, std::function<void(ScriptedStep&)> script = [](ScriptedStep&) {}) {
        const auto make = [&started, script](Injector&) {
            const auto step = std::make_shared<ScriptedStep>();
            step->script = script;
            // A step is listed when the queue makes it, so the size of `started` tells how far the
            // queue has come.
            started.push_back(step);
            return step;
        };
        queue.map(make).async(awaited);
    };
    add(false);
    add(true, &ScriptedStep::release);
    add(true, [](ScriptedStep&) { throw IoError("disk full"); });
    add(true);
    add(true);
    add(false);
    QString failure;
    queue.stepFailed.add(&queue, [&](const QString& message) { failure = message; });

    queue.execute();
    // The first step is not awaited, the second releases itself while it executes, and the third
    // fails. The fourth is awaited and does nothing, so the queue stops there.
    ASSERT_EQ(started.size(), 4u);
    EXPECT_EQ(failure, "disk full");

    // Holds the fourth step through both releases. The second release must not move the queue on
    // again, or a sixth step would start.
    const auto holder = started.back().lock();
    holder->release();
    holder->release();
    ASSERT_EQ(started.size(), 5u);
    // The sixth step starts only now, because the fifth is awaited.
    started.back().lock()->release();
    EXPECT_EQ(started.size(), 6u);
}

struct DiaryMediator : ViewMediator {
    explicit DiaryMediator(Diary& view) : diary(view) {}
    void initialize() override { diary.lines << "attached"; }
    void destroy() override { diary.lines << "released"; }

    Diary& diary;
};

TEST(MediatorRegistry, GivesAViewOneMediatorAtATime) {
    VirtualScheduler clock;
    Injector injector;
    Diary view;
    MediatorRegistry registry(injector);
    registry.map<Diary>().toMediator<DiaryMediator>();
    registry.mediate(view);
    registry.mediate(view);
    registry.unmediate(view);
    registry.unmediate(view);
    registry.mediate(view);
    // The repeated `mediate` and `unmediate` add no lines, and a view that was released can be
    // given a mediator again.
    EXPECT_EQ(view.lines, QStringList({"attached", "released", "attached"}));
}

} // namespace
} // namespace dorplet
