/*
 * Feeds catalogue documents straight to ParseGetAllActivities and checks the activities in the
 * model, their asset groups and the stored timestamp. No server takes part: parse runs the command
 * on the spot, and the model, the asset map and the sandbox's files are read right after it. The
 * cases cover complete entries, mistyped and repeated ones, and numbers out of range.
 */
#include "controller/service/CatalogueRig.h"
#include "model/ids/SecId.h"
#include "support/ScriptedService.h"

namespace dorplet {
namespace {

struct CatalogueParser : testing::Test, CatalogueRig {
    void parseEntries(const QString& entries) { parse(json("{'timestamp': 1, 'activities': [" + entries + "]}")); }

    // The group must exist, since find is used without a check; an activity without pictures has a
    // group with no members.
    QStringList groupOf(const QString& id) {
        QStringList paths;
        for (const auto& member : get<AssetMap>().find(id)->members())
            paths << QDir(sandbox.storage().nativePath()).relativeFilePath(member.file.nativePath());
        return paths;
    }
};

TEST_F(CatalogueParser, BuildsAnActivityAndItsAssetGroup) {
    parse(QJsonObject{{"activities", QJsonArray{ScriptedService::activity("a")}}});
    const IActivity* activity = model().getActivity("a");
    ASSERT_TRUE(activity);
    EXPECT_EQ(activity->title(), "All about a");
    EXPECT_EQ(activity->icon(), "a-icon");
    EXPECT_EQ(activity->learning(), QStringList{"shapes"});
    EXPECT_EQ(activity->introduction()->thumb(), "a-intro-thumb");
    EXPECT_EQ(activity->video()->url, "http://127.0.0.1:1/film.mp4");
    EXPECT_EQ(activity->getStep(0).copy(), "glue~|~paper");
    // The first step has a text and no picture, so its image is null and the group below has no
    // file for it.
    EXPECT_TRUE(activity->getStep(0).image().isNull());
    EXPECT_EQ(activity->getStep(1).copy(), "Fold it");
    EXPECT_EQ(activity->getStep(1).image(), "a-step");
    // The group holds the pictures of the introduction, the video and the step, but not the icon.
    EXPECT_EQ(groupOf("a").replaceInStrings("activities-data/a-", ""),
              (QStringList{"intro.jpg", "intro-thumb.jpg", "video.jpg", "step.jpg", "step-thumb.jpg"}));
}

TEST_F(CatalogueParser, MapsDurationsAndLocationsToTheFewTheAppKnows) {
    // Fractions are dropped before the choice: 10.9 counts as 10, while 11 goes up to 20 and 21 to
    // 30, which also takes larger numbers. A list with outdoor alone gives outdoor; two names,
    // none, a bare string or a null give both.
    const std::tuple<QString, int, QString> cases[] = {
        {"'duration': 10.9, 'location': ['outdoor']", 10, "outdoor"},
        {"'duration': 11, 'location': ['indoor', 'outdoor']", 20, "both"},
        {"'duration': 20, 'location': []", 20, "both"},
        {"'duration': 21, 'location': 'indoor'", 30, "both"},
        {"'duration': 1e300, 'location': [null]", 30, "both"},
        {"'duration': null", 10, "both"},
    };
    QStringList entries;
    for (const auto& [members, duration, location] : cases)
        entries << QString("{'id': %1, ").arg(entries.size()) + members + "}";
    parseEntries(entries.join(u','));
    const ActivityList parsed = model().getAllActivities();
    ASSERT_EQ(parsed.size(), std::size(cases));
    for (int index = 0; const auto& [members, duration, location] : cases) {
        EXPECT_EQ(parsed[index]->duration(), duration) << members.toStdString();
        EXPECT_EQ(parsed[index++]->location(), location) << members.toStdString();
    }
}

TEST_F(CatalogueParser, SkipsUnusableEntriesAndTakesMistypedMembersAsEmpty) {
    // Mapped before the parse, so the entry with the id UI must not replace or extend this group.
    get<AssetMap>().map("UI").withFile("atlas");
    parseEntries(R"(null, 3, [], {}, {'id': ''}, {'id': '*'}, {'id': '../x'}, {'id': 'a\u0000'}, {'id': 'UI'},
        {'id': 12, 'title': [], 'requirements': 'glue', 'learning': {}, 'introduction': 'text', 'icon': 'x',
         'video': {'src': '', 'thumb': {'id': 'v', 'ext': 'jpg'}},
         'steps': [7, {'image': {'id': '../../x', 'ext': 'jpg'}, 'thumb': {'id': '', 'ext': ''}}]})");

    ASSERT_EQ(model().getAllActivities().size(), 1u);
    const IActivity* activity = model().getActivity("12");
    ASSERT_TRUE(activity);
    EXPECT_EQ(activity->introduction()->copy(), "");
    EXPECT_TRUE(activity->icon().isNull());
    EXPECT_FALSE(activity->video());
    // The 7 still counts as a step, so the steps after it keep their numbers.
    EXPECT_EQ(activity->numSteps(), 2);
    EXPECT_EQ(groupOf("12"), QStringList());
    EXPECT_EQ(groupOf("UI").size(), 1);
}

TEST_F(CatalogueParser, KeepsTheFirstEntryOfAnIdAndSkipsTheLaterOnes) {
    parseEntries(R"({'id': 'a', 'title': 'First', 'steps': [{}, {'copy': 'Fold it'}]}, {'id': 'b', 'title': 'Other'},
        {'id': 'a', 'title': 'Second', 'duration': 30, 'introduction': {'image': {'id': 'second', 'ext': 'jpg'}},
         'steps': [{}, {'copy': 'Cut it'}, {'copy': 'Glue it'}]}, {'id': 'a', 'title': 'Third'})");

    QStringList titles;
    for (const IActivity* activity : model().getActivitiesByValues("anywhere", 0))
        titles << activity->title();
    EXPECT_EQ(titles, (QStringList{"First", "Other"}));
    EXPECT_EQ(model().getActivity("a")->title(), "First");
    EXPECT_EQ(model().getActivity("a")->numSteps(), 2);
    // The picture named by the second entry must not have reached the group of the first.
    EXPECT_EQ(groupOf("a"), QStringList());
}

TEST_F(CatalogueParser, AVideoLeadsToThePlayerWhateverItsId) {
    parseEntries("{'id': 'a', 'video': {'id': '', 'src': 'film'}}, {'id': 'b', 'video': {'id': 'x/y', 'src': 'film'}}");
    // An id that is empty or holds a slash could change the path of the state; both must still
    // match the player's wildcard.
    for (const char* id : {"a", "b"})
        EXPECT_TRUE(NavState(SecId::VIDEO(model().getActivity(id)->video()->id)).contains(SecId::VIDEO("*"))) << id;
}

TEST_F(CatalogueParser, RecordsA32BitTimestampButOnlyOfACatalogue) {
    const File file = sandbox.storage("data/activities-ts.dat");
    parse(json("{'timestamp': 5, 'activities': {}}"));
    EXPECT_FALSE(file.exists());
    // The number is cut to a whole one and wrapped to 32 bits: 4294967295 is 2^32 - 1 and becomes
    // -1, and 1e300, a multiple of 2^32, becomes 0.
    for (const auto& [served, text] : {std::pair{"1400000000.7", "1400000000"}, {"4294967295", "-1"}, {"1e300", "0"}}) {
        parse(json(QString("{'timestamp': %1, 'activities': []}").arg(served)));
        EXPECT_EQ(file.read(), text);
        EXPECT_EQ(model().timestamp(), QString(text).toInt());
    }
}

} // namespace
} // namespace dorplet
