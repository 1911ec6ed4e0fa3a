#include "framework/assets/SoundAssets.h"
#include "model/ids/SecId.h"
#include "model/ids/SndId.h"
#include "support/Journey.h"

#include <gmock/gmock.h>

namespace dorplet {
namespace {

TEST(DeviceCommands, BackStepsThroughTheHistoryAndLeavesFromTheMainScreen) {
    Journey app({.screen = {480, 320}});
    app.toMainScreen();
    app.jumpTo(SecId::ALL_ACTIVITIES);
    app.runtime().handleKey(Qt::Key_Menu);
    app.pressBack();
    app.waitFor(SecId::MAIN_SCREEN);
    EXPECT_FALSE(app.runtime().hasExited());
    app.pressBack();
    EXPECT_TRUE(app.runtime().hasExited());
}

TEST(DeviceCommands, LosingTheFocusFreezesAndSilencesTheAppOnAndroidOnly) {
    using enum LaunchOptions::Platform;
    for (const auto platform : {Android, Ios}) {
        Journey app({.screen = {480, 320}, .platform = platform});
        app.waitFor(SecId::INTRO);
        app.wait(0.2);
        app.setFocus(false);
        EXPECT_EQ(app.get<SoundAssets>().getGroup(SndId::VOICE).isPlaying(), platform == Ios);
        app.wait(20);
        EXPECT_EQ(app.state(), platform == Android ? SecId::INTRO : SecId::MAIN_SCREEN);

        app.setFocus(true);
        app.toMainScreen();
    }
}

} // namespace
} // namespace dorplet
