/*
 * The fixture builds an `ActivityModel` on a real asset loader, and the tests check how it picks,
 * announces and filters activities. Selecting an activity whose group is not loaded takes effect
 * only when the sandbox clock settles, so the tests look at `announced` on both sides of that.
 */
#include "model/ActivityModel.h"
#include "framework/assets/AssetExtension.h"
#include "framework/assets/AssetGroupLoader.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace dorplet {
namespace {

struct Catalogue : testing::Test {
    // The loader can be had only once the extension is installed, so the model, which needs it, is
    // an optional that is filled last. As members are destroyed in reverse order, it also goes
    // before the loader's context.
    Catalogue() {
        context.install(classOf<FileSystemAssetExtension>);
        loader = &context.injector().getInstance<AssetGroupLoader>();
        model.emplace(selected, *loader);
        selected.add(&context, [this](const IActivity& activity) { announced << activity.id(); });
    }

    void add(const QString& id, const QString& location, int duration, const QString& title = {}) {
        model->addActivity(id, title.isEmpty() ? id : title, {}, location, duration, {}, {}, {});
    }

    QString browse(const QString& location, int duration) const {
        QStringList titles;
        for (const IActivity* activity : model->getActivitiesByValues(location, duration))
            titles << activity->title();
        return titles.join(' ');
    }

    Sandbox sandbox;
    DiContext context;
    AssetGroupLoader* loader;
    ActivitySelectedSignal selected;
    std::optional<ActivityModel> model;
    QStringList announced;
};

TEST_F(Catalogue, PicksAMatchButNeverTheOneBeforeTheCurrent) {
    EXPECT_EQ(model->selectRandomActivity(), nullptr);
    add("in", "indoor", 10);
    add("either", "both", 10);
    add("also", "indoor", 10);
    add("out", "outdoor", 10);
    add("long", "indoor", 20);

    QSet<QString> picked;
    for (int round = 0; round < 50; ++round) {
        const IActivity* previous = model->previousSelectedActivity();
        const IActivity* pick = model->selectRandomActivity();
        EXPECT_NE(pick, previous);
        picked << pick->id();
    }
    // "either" counts as a match since its location is "both"; "out" fails on its location and
    // "long" on its duration.
    EXPECT_EQ(picked, QSet<QString>({"in", "either", "also"}));

    // "long" is now the one before the current, yet it is also the only match for 20, so it is
    // picked all the same.
    model->duration = 20;
    model->selectActivityById("long");
    model->selectActivityById("out");
    EXPECT_EQ(model->selectRandomActivity()->id(), "long");
}

TEST_F(Catalogue, AnnouncesASelectionOnceItsGroupHasReplacedTheLast) {
    add("a", "indoor", 10);
    add("b", "indoor", 10);
    model->selectActivityById("a");
    EXPECT_TRUE(announced.isEmpty());
    sandbox.clock.settle();
    // The group of "a" is already loaded, so this second announcement comes at once, without
    // settling the clock.
    model->selectActivityById("a");
    EXPECT_EQ(announced, QStringList({"a", "a"}));

    model->selectActivityById("b");
    sandbox.clock.settle();
    EXPECT_EQ(announced.last(), "b");
    EXPECT_TRUE(loader->isLoaded("b") && !loader->isLoaded("a"));
}

TEST_F(Catalogue, FiltersExactlyAndSortsByTitleWhateverItsCase) {
    add("1", "indoor", 10, "cherry");
    add("2", "both", 10, "Banana");
    add("3", "indoor", 20, "replaced");
    // Both entries with id "3" stay in the full list, but filtering by location finds only the
    // later one.
    add("3", "indoor", 20, "apple");
    EXPECT_EQ(browse("anywhere", 0), "apple Banana cherry replaced");
    EXPECT_EQ(browse("anywhere", 10), "Banana cherry");
    // "anywhere" and 0 switch their filters off. "indoor" leaves out "Banana", whose location is
    // "both", unlike the random pick.
    EXPECT_EQ(browse("indoor", 0), "apple cherry");
    EXPECT_EQ(browse("indoor", 30), "");
}

} // namespace
} // namespace dorplet
