/*
 * Starts the app under different screens, platforms, languages and stored data, and checks what
 * booting leaves behind: the stage's size, the launch image, the user data, the fonts and the
 * logs. Restarting a journey keeps its storage, which is how the tests tell a first start from a
 * later one.
 */
#include "framework/assets/AssetSettings.h"
#include "framework/assets/SoundAssets.h"
#include "framework/persistence/IPersistantDataModel.h"
#include "model/ResolutionModel.h"
#include "model/ids/FntId.h"
#include "model/ids/UserDataId.h"
#include "support/Journey.h"

#include <gmock/gmock.h>

namespace dorplet {
namespace {

using testing::HasSubstr;

QVariant stored(Journey& app, const char* key) {
    return app.get<IPersistantDataModel>().getValue(key);
}

TEST(Boot, FitsTheStageAndTheArtToTheScreen) {
    struct Case {
        QSize screen;
        QRectF viewport;
        QRectF visibleArea;
        double artScale;
    };
    // The art keeps a 3:2 shape and covers the screen. For 1024 x 768 it grows to 1152 x 768, so
    // 64 pixels hang over on each side. One stage unit is then 1152 / 1920 = 0.6 pixels, which
    // makes the visible width 1024 / 0.6, about 1707 units. The portrait size is laid out as
    // landscape.
    for (const auto& [screen, viewport, visibleArea, artScale] : {
             Case{{480, 320}, {0, 0, 480, 320}, {0, 0, 1920, 1280}, 0.25},
             Case{{1024, 768}, {-64, 0, 1152, 768}, {106, 0, 1707, 1280}, 0.75},
             Case{{1080, 1920}, {0, -100, 1920, 1280}, {0, 100, 1920, 1080}, 1},
         }) {
        Journey app({.screen = screen});
        EXPECT_EQ(app.get<ResolutionModel>().gpuArea(), viewport);
        EXPECT_EQ(app.get<ResolutionModel>().actualArea(), visibleArea);
        EXPECT_EQ(app.get<AssetSettings>().scaleFactor(), artScale);
    }
}

TEST(Boot, CoversTheScreenWithALaunchImageUntilItEnds) {
    using enum LaunchOptions::Platform;
    for (const auto& [platform, screen] :
         {std::pair{Desktop, QSize(800, 480)}, {Android, {600, 400}}, {Ios, {1136, 640}}}) {
        Journey app({.screen = screen, .platform = platform, .boots = false});
        const ClassicSprite& root = app.stage().root();
        ASSERT_EQ(root.numChildren(), 1);
        const QRectF image = root.getChildAt(0).bounds();
        // Allows a pixel on each side for rounding when the image is scaled to cover the screen.
        EXPECT_TRUE(image.adjusted(-1, -1, 1, 1).contains(QRectF({}, screen))) << testing::PrintToString(image);
        EXPECT_NEAR(image.width(), screen.width(), 1);

        app.wait(3);
        EXPECT_EQ(root.numChildren(), 0);
    }
}

TEST(Boot, KeepsTheInstallIdAndTheVolumeAndNoticesAnUpgradeOnce) {
    Journey app({.screen = {480, 320}});
    const QString installId = stored(app, UserDataId::INSTALL_ID).toString();
    EXPECT_THAT(QByteArray::fromBase64(installId.toUtf8()).toStdString(),
                testing::MatchesRegex("Tue Mar 5 2024::0\\.[0-9]+::1\\.0\\.0"));
    EXPECT_EQ(stored(app, UserDataId::UPGRADE_DETECTED), true);
    EXPECT_EQ(stored(app, UserDataId::PREV_APP_VERSION), "1.2.3-1.2.0");

    app.get<IPersistantDataModel>().setValue(UserDataId::VOLUME, 0.5);
    // Another seed would produce another random part, so an unchanged id proves that it was read
    // from storage and not made again.
    app.setup.seed = 2;
    app.restart();
    EXPECT_EQ(stored(app, UserDataId::INSTALL_ID), installId);
    EXPECT_EQ(stored(app, UserDataId::UPGRADE_DETECTED), false);
    EXPECT_EQ(app.get<SoundAssets>().volume(), 0.5);
}

TEST(Boot, ChoosesTheLocaleAndItsFonts) {
    // A bare language gains its region, a known locale stays as it is, and an unsupported one
    // falls back to en-GB. The font id is set while booting, so it is read after the journey
    // exists.
    for (const auto& [language, locale, font] : {std::tuple{"ko", "ko-KR", "notoSansCJKtcRegular"},
                                                 {"zh-HK", "zh-HK", "dorplet"},
                                                 {"fi-FI", "en-GB", "dorplet"}}) {
        Journey app({.screen = {480, 320}, .language = language});
        EXPECT_EQ(stored(app, UserDataId::ACTIVE_LOCALE), locale);
        EXPECT_EQ(FntId::DORPLET, font);
    }
}

TEST(Boot, LeavesALogAndAnalyticsOnlyWhenAskedTo) {
    Journey app({.screen = {480, 320}});
    EXPECT_FALSE(app.home("documents").exists());
    EXPECT_FALSE(app.storage("analytics.jsonl").exists());

    // The folder's presence turns the log on, and the restart lets the app notice both it and the
    // analytics id.
    app.home("documents/dorplet_zov").createDirectory();
    app.setup.analyticsId = "property";
    app.restart();
    EXPECT_THAT(app.home("documents/dorplet_zov/log.txt").read().toStdString(), HasSubstr("- BOOT -"));
    EXPECT_THAT(app.storage("analytics.jsonl").read().toStdString(), AllOf(HasSubstr("BOOT"), HasSubstr("/splash/")));
}

} // namespace
} // namespace dorplet
