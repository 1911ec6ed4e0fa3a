/*
 * Checks how a requested state is held back while its asset groups load, and what becomes of that
 * load when another request overtakes it.
 */
#include "framework/assets/AssetGroupLoader.h"
#include "model/ids/AssetMapId.h"
#include "model/ids/SecId.h"
#include "support/Journey.h"
#include "view/components/Spinner.h"

#include <gmock/gmock.h>

namespace dorplet {
namespace {

bool spinnerShows(Journey& app) {
    // The spinner's view exists all the time; its first child tells whether it is showing.
    return app.view<Spinner>().getChildAt(0).isShown();
}

TEST(AssetGuard, HoldsAStateBehindTheSpinnerForASecondAndThenDropsTheLastScene) {
    Journey app({.screen = {480, 320}, .analyticsId = "property"});
    app.toMainScreen();
    const auto& loader = app.get<AssetGroupLoader>();
    EXPECT_TRUE(loader.isLoaded(AssetMapId::SCENE_HOME) && !loader.isLoaded(AssetMapId::SCENE_INTRO));

    app.get<StateNavigator>().request(SecId::ALL_ACTIVITIES);
    EXPECT_TRUE(spinnerShows(app));
    // Even a corner of the stage belongs to the spinner, so taps cannot reach the scene beneath.
    EXPECT_TRUE(app.view<Spinner>().contains(*app.stage().objectAt({5, 5})));
    EXPECT_NEAR(app.waitFor(SecId::ALL_ACTIVITIES), 1, 0.02);
    EXPECT_FALSE(spinnerShows(app));
    EXPECT_FALSE(loader.isLoaded(AssetMapId::SCENE_HOME));
    EXPECT_TRUE(app.storage("analytics.jsonl").read().contains("ASSET_IDS_SCENE_ALL_ACTIVITIES"));
}

TEST(AssetGuard, GivesUpALoadWhoseRequestIsOvertaken) {
    Journey app({.screen = {480, 320}});
    app.toMainScreen();
    app.get<StateNavigator>().request(SecId::ALL_ACTIVITIES);
    // Comes while the first load is still held. Three seconds would let that load finish and take
    // over if it had not been dropped.
    app.get<StateNavigator>().request(SecId::MAKER);
    EXPECT_FALSE(spinnerShows(app));
    app.wait(3);
    EXPECT_EQ(app.state(), SecId::MAKER_LOCATION);
}

} // namespace
} // namespace dorplet
