/*
 * Checks the packaged app folder against what the code asks for: the files by name, the texts and
 * the sounds by id. The lists of expected ids are written out here and compared both ways, so an
 * id or file that is added or removed needs a change in the package and in this test together. The
 * last test loads one locale after another through the real loader, with the sandbox's clock
 * driving the loading to its end.
 */
#include "app/Settings.h"
#include "framework/assets/AssetGroupLoader.h"
#include "framework/assets/AssetMap.h"
#include "framework/assets/AssetSettings.h"
#include "framework/assets/SoundAssets.h"
#include "framework/assets/TextAssets.h"
#include "framework/assets/TextureAssets.h"
#include "framework/utils/FileUtil.h"
#include "model/ids/LocId.h"
#include "model/ids/SndId.h"
#include "support/Sandbox.h"

namespace dorplet {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// Playing an unknown sound is silent in every way, so only these lists notice one that is missing.
struct SoundIds : SndId {
    // Must equal the ids of the effects group exactly, in any order; a surplus sound fails the
    // test as a missing one does.
    static inline const QStringList EFFECTS{ACTIVITY_CHURNING,
                                            BLUE_BUTTON,
                                            COGS,
                                            CONVEYOR_BELT,
                                            CUCKOO,
                                            DIAL,
                                            GREEN_BUTTON,
                                            MAKE_BUTTON,
                                            MUD_SPLAT,
                                            POLE,
                                            RED_BUTTON,
                                            ROCKET,
                                            STEAM_PUMP_HISS,
                                            PULLEY_CHAIN,
                                            NEXT_BACK_BUTTON,
                                            SCREEN_TRANSITION};
    // Compared with the voice group for each locale, after the group of the locale before was
    // unloaded.
    static inline const QStringList LINES{
        DORPLET_GIGGLE, DORPLET_YIPEE, FIND_ACTIVITY, DORPLETS_TINKER_LOOM, BTN_INDOOR,        BTN_OUTDOOR,  BTN_TEN,
        BTN_TWENTY,     BTN_THIRTY,    BTN_VIDEO,     BTN_SEE_ALL,          ACTIVITY_COMPLETE, JUST_A_MINUTE};
};

struct TextIds : LocId {
    // The keys of the main fallback are these and IN_OWN_FALLBACK together; a locale.xml holds
    // just these.
    static inline const QStringList TRANSLATED{BTN_YES,
                                               BTN_NO,
                                               BTN_OK,
                                               BTN_BACK,
                                               BTN_CANCEL,
                                               BTN_MAKE,
                                               BTN_SAVE,
                                               BTN_STEP,
                                               BTN_TAKE_PHOTO,
                                               BTN_VIDEO,
                                               BTN_WHY,
                                               NAV_BTN_HELP,
                                               NAV_BTN_MENU,
                                               NAV_BTN_MENU_ACTIVITIES,
                                               NAV_BTN_MENU_HELP,
                                               NAV_BTN_MENU_GENERATOR,
                                               NAV_BTN_MENU_HOME,
                                               TXT_HELP_TITLE,
                                               TXT_NO_RESULTS,
                                               BTN_SEE_ALL,
                                               MSG_PHOTO_SAVED,
                                               PICKER_WHERE,
                                               PICKER_HOW_LONG,
                                               PICKER_LABEL,
                                               PICKER_WHERE_ANY,
                                               PICKER_WHERE_INDOOR,
                                               PICKER_WHERE_OUTDOOR,
                                               PICKER_TIME_ANY,
                                               PICKER_TIME_1,
                                               PICKER_TIME_2,
                                               PICKER_TIME_3,
                                               TAB_YOU_WILL_NEED,
                                               CONN_NONE,
                                               CONN_3G,
                                               UPDATE_LOADING,
                                               UPDATE_FINISHING,
                                               SPLASH_01};
    /// In no locale file, but in each locale's own fallback beside it.
    static inline const QStringList IN_OWN_FALLBACK{BTN_RETRY, UPDATE_ERROR};
};

// package is initialised from sandbox, so the order of these two members matters.
struct AppPackage : testing::Test {
    Sandbox sandbox;
    const File package = sandbox.runtime.applicationDirectory();
};

TEST_F(AppPackage, HoldsTheFilesThatTheBootNamesAndNoOthers) {
    // Starts with the files that follow no pattern; the loops add the rest from the scales,
    // atlases and locales, so a new supported locale at once expects its files.
    QSet<QString> expected{
        "application.xml",       "data/loc/fallback.xml",       "Default.png", "Default@2x.png", "Default-568h@2x.png",
        "Default-Landscape.png", "Default-LandscapeLeft@2x.png"};
    for (const QString art : {"data/vis/@1x", "data/vis/@2x", "data/vis/@4x"}) {
        for (const char* atlas : {"default", "scene_intro", "scene_maker", "scene_activity", "scene_all_activities"})
            expected << QString("%1/atlas/%2.atlas").arg(art, atlas);
        for (const char* atlas : {"scene_home", "scene_maker", "scene_activity", "scene_all_activities", "scene_help"})
            for (const QString& locale : Settings::SUPPORTED_LOCALES)
                expected << QString("%1/loc/%2/%3.atlas").arg(art, locale, atlas);
    }
    // mid(1) leaves out the first locale, so a locale.xml there counts as a file too many.
    for (const QString& locale : Settings::SUPPORTED_LOCALES.mid(1))
        expected << "data/loc/" + locale + "/locale.xml";
    for (const QString& locale : Settings::SUPPORTED_LOCALES)
        expected << "data/loc/" + locale + "/fallback.xml";

    // The sounds are checked below; the tour asks for the clips and the fonts.
    const QRegularExpression elsewhere("^(fonts|data(/loc/[^/]+)?/(snd|clips))/");
    QSet<QString> found;
    for (const File& file : FileUtil::getAllFiles(package, true)) {
        const QString path = QDir(package.nativePath()).relativeFilePath(file.nativePath());
        if (!file.isDirectory() && !path.contains(elsewhere))
            found << path;
    }
    // Two differences instead of one comparison, so a failure names the missing files and the
    // surplus ones apart.
    EXPECT_THAT((expected - found).values(), IsEmpty());
    EXPECT_THAT((found - expected).values(), IsEmpty());
}

TEST_F(AppPackage, HoldsEveryTextInEnglishAsTheLastResortOfEveryLocale) {
    // So that a locale that lacks a text, or a fallback of its own, shows English rather than ids.
    EXPECT_THAT(TextAssets::parse(package.resolvePath("data/loc/fallback.xml").read()).keys(),
                UnorderedElementsAreArray(TextIds::TRANSLATED + TextIds::IN_OWN_FALLBACK));
}

// Each pass maps LOCALE anew onto one loader and the same assets, while DEFAULT is mapped once
// before the loop.
TEST_F(AppPackage, EveryLocaleLoadsWithAllItsTextsAndSounds) {
    AssetMap map;
    AssetSettings settings;
    TextureAssets gfx;
    TextAssets txt;
    SoundAssets snd;
    AssetGroupLoader loader(map, settings, gfx, txt, snd);
    map.map("DEFAULT").withFile("data/snd").asSoundRoot();

    for (const QString& locale : Settings::SUPPORTED_LOCALES) {
        SCOPED_TRACE(qPrintable(locale));
        const QString folder = "data/loc/" + locale;
        // Drops what the locale before loaded, so its sounds and texts cannot stand in for missing
        // ones.
        loader.unload("LOCALE");
        map.map("LOCALE").withFile(folder + "/snd").asSoundRoot().withFile(folder + "/locale.xml").asLocale();
        loader.load({"DEFAULT", "LOCALE"});
        // Runs the clock until the loading has settled; the groups read below are filled by then.
        sandbox.clock.settle();

        EXPECT_THAT(snd.getGroup(SndId::FX).ids(), UnorderedElementsAreArray(SoundIds::EFFECTS));
        EXPECT_THAT(snd.getGroup(SndId::VOICE).ids(), UnorderedElementsAreArray(SoundIds::LINES));

        // The English texts would cover up a missing translation.
        if (locale != "en-GB") {
            EXPECT_THAT(TextAssets::parse(package.resolvePath(folder + "/locale.xml").read()).keys(),
                        UnorderedElementsAreArray(TextIds::TRANSLATED));
        }
        EXPECT_THAT(TextAssets::parse(package.resolvePath(folder + "/fallback.xml").read()).keys(),
                    UnorderedElementsAreArray(TextIds::IN_OWN_FALLBACK));
        for (const QString& id : TextIds::TRANSLATED + TextIds::IN_OWN_FALLBACK) {
            // An unknown text comes back as its id, so a result equal to the id counts as missing,
            // and so does an empty one.
            EXPECT_THAT(txt.text(id), testing::Not(testing::AnyOf(id, QString())));
            // Markup is expected in exactly one text of one locale, BTN_STEP in zh-CHT. A tag in
            // another place fails, and so does its loss there.
            EXPECT_EQ(txt.text(id).contains('<'), locale == "zh-CHT" && id == LocId::BTN_STEP) << qPrintable(id);
        }
        // Comparing two booleans checks both directions: the English words must stand in en-GB and
        // zh-HK, and in no other locale. Finding them in fr, say, gives true == false and fails.
        EXPECT_EQ(txt.text(LocId::BTN_WHY) == "Why?", locale == "en-GB" || locale == "zh-HK");
        EXPECT_EQ(txt.text(LocId::BTN_RETRY) == "Try again", locale == "en-GB" || locale == "zh-HK");
        EXPECT_TRUE(txt.easyHtml(LocId::UPDATE_ERROR).contains("{errorMsg}")) << "the reason still shows";
        // Likewise a font tag is expected in these four locales and fails in the rest.
        EXPECT_EQ(txt.easyHtml(LocId::BTN_SAVE).contains("<font"),
                  QStringList({"fr", "ko-KR", "pl", "ru"}).contains(locale));
    }
}

} // namespace
} // namespace dorplet
