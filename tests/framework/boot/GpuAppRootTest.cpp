/*
 * Boots a tiny application through the real startup sequence and checks completion, frame rate and
 * navigation. SmallApp builds sandbox, stage and root, starts the root and lets a second pass,
 * during which the startup commands run and write their steps into a Record. The Record hangs on
 * the current scheduler, so commands and tests share it without passing it around, and each app
 * begins with an empty one.
 */
#include "framework/boot/GpuAppRoot.h"
#include "framework/boot/StartupCommand.h"
#include "framework/boot/StartupCompleteCommand.h"
#include "framework/boot/StartupSignals.h"
#include "framework/navigation/StateHistory.h"
#include "framework/navigation/StateMap.h"
#include "framework/view/NativeSprite.h"
#include "framework/view/StateView.h"
#include "platform/core/Scheduler.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace dorplet {
namespace {

/// What the small app below has done, and how long its awaited step takes.
struct Record {
    double stepDelay = 0;
    QStringList events;
};

// Needs a live scheduler, so it may be called only while a Sandbox exists.
Record& record() {
    return Scheduler::current().attached<Record>();
}

struct Room : StateView {};
struct Lamp : StateView {};
struct Curtain : NativeSprite {};

struct SlowStep : AsyncStepCommand {
    void execute() override {
        record().events << "slow step";
        // Without a delay the step releases itself inside execute(), so the queue goes on at once;
        // otherwise it is held until the timer fires.
        if (record().stepDelay > 0)
            callAfter(record().stepDelay, this, [this] { release(); });
        else
            release();
    }
};

struct MapStates : ContextCommand {
    explicit MapStates(StateMap& map) : stateMap(map) {}

    void execute() override {
        record().events << "mapping";
        // Only the room is initialised here, so it exists, hidden, before any navigation. The lamp
        // is created inside it on the first request that needs it.
        stateMap.map("/room/").toView<Room>().withMediator<StateMediator>().initialize();
        stateMap.map("/room/lamp/").toView<Lamp>().withMediator<StateMediator>().withParent<Room>();
        stateMap.map("/curtain/").toView<Curtain>().withMediator<StateMediator>().asDynamic();
    }

    StateMap& stateMap;
};

struct SetUpBoot : StartupCommand {
    using StartupCommand::StartupCommand;

    void execute() override {
        map<SlowStep>().async();
        map<MapStates>();
        // Runs after the mapping calls, since the base class works through the steps registered by
        // then. "mapping" must wait for the asynchronous step before it.
        StartupCommand::execute();
    }
};

struct AfterBoot : StartupCompleteCommand {
    using StartupCompleteCommand::StartupCompleteCommand;

    void execute() override { record().events << "complete"; }
};

struct NoConfig : ContextConfig {
    void configure() override {}
};

struct SmallApp {
    explicit SmallApp(double stepDelay, const QString& driver = "a graphics card") {
        // The delay and the driver must be in place before init(), which sets off the code that
        // reads them. The 1000 ms are enough for the longest step used, 500 ms.
        record().stepDelay = stepDelay;
        stage.surface().setDriverDescription(driver);
        root.init();
        sandbox.clock.advance(1000);
    }

    template <class T>
    T& get() {
        return root.context()->injector().getInstance<T>();
    }

    // Order matters: the sandbox provides the scheduler that record() and the root use, and the
    // root keeps working on the stage, so it has to go first on destruction.
    Sandbox sandbox;
    Stage stage{{960, 640}};
    GpuAppRoot root{stage, {classOf<NoConfig>, classOf<SetUpBoot>, classOf<AfterBoot>}};
};

TEST(GpuAppRoot, CompletesOnceWhetherTheQueueEndsBeforeOrAfterTheContextComes) {
    for (const double stepDelay : {0, 500}) {
        SmallApp app(stepDelay);
        // A second context and a second completion signal arrive after the boot is over; neither
        // may add another "complete".
        app.stage.surface().announceContext();
        app.get<StartupCompleteSignal>().dispatch();
        EXPECT_EQ(record().events, QStringList({"slow step", "mapping", "complete"})) << stepDelay;
        EXPECT_EQ(app.get<BootHasTriggered>().value, stepDelay == 0);
        EXPECT_EQ(Scheduler::current().frameRate(), 60);
    }
}

TEST(GpuAppRoot, HalvesTheFrameRateForASoftwareRenderer) {
    // The odd capitals show that the driver's name is searched without regard to case.
    const SmallApp app(0, "A SoftWare rasteriser");
    EXPECT_EQ(Scheduler::current().frameRate(), 30);
}

TEST(GpuAppRoot, NavigatesBetweenMappedViewsWithAnOverlayAndHistory) {
    SmallApp app(0);
    auto& navigator = app.get<StateNavigator>();
    auto& gpu = app.get<GpuDisplay>();
    const auto& room = dynamic_cast<Room&>(gpu.root().getChildAt(0));
    EXPECT_FALSE(room.visible());
    EXPECT_EQ(room.numChildren(), 0);

    navigator.start("/");
    navigator.request("/room/");
    navigator.request("/room/lamp/");
    navigator.request("/curtain/");
    const DisplayObject& lamp = room.getChildAt(0);
    // A native sprite lands in the classic overlay and not among the GPU views, and being dynamic
    // it leaves the lamp beneath it on show.
    const DisplayObject& curtain = gpu.classicOverlay().getChildAt(0);
    EXPECT_TRUE(lamp.isShown() && curtain.isShown());

    navigator.removeDynamic();
    EXPECT_TRUE(lamp.isShown() && !curtain.isShown());
    // The state with the lamp is the current one once the overlay is gone, so going back leads to
    // the bare room.
    app.get<StateHistory>().back();
    EXPECT_TRUE(room.isShown() && !lamp.isShown() && !curtain.isShown());
}

} // namespace
} // namespace dorplet
