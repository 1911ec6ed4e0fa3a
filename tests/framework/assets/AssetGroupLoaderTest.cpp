/*
 * Tests a loader that fills texture, text and sound stores from groups of files listed in an asset
 * map. The fixture joins the loader to these stores, a sandboxed storage and a clock, and records
 * completed ids and warnings. Each test writes its files, maps them to group ids, starts a load
 * and then settles the clock, because results arrive only then. Checks made before settling cover
 * the state while a load is pending.
 */
#include "framework/assets/AssetGroupLoader.h"

#include "framework/assets/AssetMap.h"
#include "framework/assets/AssetSettings.h"
#include "framework/assets/SoundAssets.h"
#include "framework/assets/TextAssets.h"
#include "framework/assets/TextureAssets.h"
#include "framework/logging/Log.h"
#include "platform/display/BitmapDrawing.h"
#include "platform/display/drawing/AtlasFile.h"
#include "support/Sandbox.h"

#include <QBuffer>

namespace dorplet {
namespace {

using testing::ElementsAre;

constexpr QRgb RED = 0xFFFF0000;

/// A clear square of 30 pixels, red in its bottom right corner.
QImage cornerPicture() {
    QImage image(30, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(15, 15, 15, 15, QColor(RED));
    return image;
}

class AssetGroupLoaderTest : public testing::Test, public Trackable {
protected:
    AssetGroupLoaderTest() {
        // A call for several ids adds one entry here, not one per id.
        loader.onComplete.add(this, [this](const QString& id) { completed << id; });
        log.onMessage.add(this, [this](LogLevel level, const QString& message) {
            if (level >= LogLevel::Warn)
                warnings << message;
        });
    }

    void storeImage(const QString& path) {
        QBuffer png;
        cornerPicture().save(&png, "PNG");
        sandbox.storage(path).write(png.data());
    }

    // Runs a load to its end; tests that look at a pending load call the loader directly and
    // settle later.
    void load(const QStringList& ids) {
        loader.load(ids);
        sandbox.clock.settle();
    }

    Sandbox sandbox;
    AssetMap map;
    AssetSettings settings;
    TextureAssets gfx;
    TextAssets txt;
    SoundAssets snd;
    // Must stay below the five members it is built from, since members are initialised in
    // declaration order.
    AssetGroupLoader loader{map, settings, gfx, txt, snd};
    QStringList completed;
    QStringList warnings;
};

TEST_F(AssetGroupLoaderTest, AtlasTexturesKeepTheirExactSizeAndFormRuns) {
    AtlasFile atlas;
    // Only run0020 and run0001 count as frames of "run": the bare name and "run-fast0001" share
    // the prefix but are not in the sequence.
    for (const QString name : {"run0020", "run0001", "run-fast0001", "run"})
        atlas.add(name, cornerPicture(), {39, 39});
    sandbox.storage("scene.atlas").write(atlas.toBytes());
    map.map("A").withFile(sandbox.storage("scene").nativePath());
    load({"A"});

    EXPECT_EQ(gfx.movie("run")->numFrames(), 2);
    EXPECT_EQ(gfx.movie("run0020")->texture(), gfx.getTexture("run0020"));
    EXPECT_EQ(gfx.image("run")->bounds(), QRectF(0, 0, 39, 39));
    QImage shown(40, 40, QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    drawIntoBitmap(shown, *gfx.image("run"));
    // The 30 pixel picture is stretched to 39, so red starts at 15 * 1.3 = 19.5. Drawn unscaled,
    // it would make (17, 17) red and leave (22, 37) clear.
    EXPECT_EQ(shown.pixel(17, 17), 0u);
    EXPECT_EQ(shown.pixel(22, 37), RED);
    EXPECT_THAT(warnings, ElementsAre());
}

TEST_F(AssetGroupLoaderTest, AnImageLastsAsLongAsAnyOfItsGroupsAndComesBackOnReload) {
    storeImage("icons/Duck.png");
    settings.setScaleFactor(0.75);
    map.map("folder").withStorageDirPath("icons");
    // Differs from the stored name in case, as does the lookup below, yet all reach one texture.
    map.map("file").withStorageDirPath("icons/DUCK.png");
    load({"folder", "file"});
    const GpuTexture duck = gfx.getTexture("dUCk");
    // 30 pixels / 0.75 = 40 units.
    EXPECT_EQ(duck.size(), QSizeF(40, 40));

    loader.unload("folder");
    EXPECT_FALSE(loader.isLoaded({"folder", "file"}));
    // "file" still holds the image. The handle taken before unloading follows the pixels as they
    // go and return.
    EXPECT_TRUE(duck.hasPixels());
    loader.unload("file");
    EXPECT_FALSE(duck.hasPixels());
    load({"folder"});
    EXPECT_TRUE(duck.hasPixels());
}

TEST_F(AssetGroupLoaderTest, EveryCallCompletesOnceAndLaterWithRisingProgress) {
    for (const QString id : {"a", "b"}) {
        storeImage(id + ".png");
        map.map(id).withStorageDirPath(id + ".png");
    }
    std::vector<double> progress;
    loader.onProgress.add(this, [&](const QString&, double fraction) { progress.push_back(fraction); });
    loader.load({"a", "b"});
    // Overlaps the pending call: it gets its own completion but adds no progress steps.
    loader.load("b");
    EXPECT_FALSE(loader.isLoaded("a"));
    sandbox.clock.settle();
    EXPECT_THAT(progress, ElementsAre(0.5, 1));

    loader.load("a");
    // The first two entries are the list call, reported under "b", and the single call. Loading
    // the finished "a" again still waits for the clock.
    EXPECT_THAT(completed, ElementsAre("b", "b"));
    sandbox.clock.settle();
    EXPECT_THAT(completed, ElementsAre("b", "b", "a"));
}

TEST_F(AssetGroupLoaderTest, UnloadingDuringALoadStillCompletesItAndKeepsNothing) {
    storeImage("a.png");
    map.map("a").withStorageDirPath("a.png");
    loader.load("a");
    loader.unload("a");
    sandbox.clock.settle();
    EXPECT_THAT(completed, ElementsAre("a"));
    EXPECT_FALSE(loader.isLoaded("a"));
    EXPECT_FALSE(gfx.getTexture("a").hasPixels());
}

TEST_F(AssetGroupLoaderTest, MissingAndDamagedFilesAreLoggedAndCountAsLoaded) {
    AtlasFile atlas;
    atlas.add("damaged", cornerPicture(), {30, 30});
    // chopped() returns a shortened copy, so the atlas stays whole for the next case, where only
    // the picture's data is cut.
    sandbox.storage("cut.atlas").write(atlas.toBytes().chopped(9));
    atlas.pictures[0].deflatedRuns.chop(9);
    sandbox.storage("damaged.atlas").write(atlas.toBytes());
    sandbox.storage("text.png").write("no picture");
    storeImage("good.png");
    AssetGroupBuilder& group = map.map("A").withFile("no/sounds").asSoundRoot();
    for (const QString path : {"cut", "damaged", "text.png", "absent.png", "good.png"})
        group.withStorageDirPath(path);

    load({"A", "unmapped"});
    EXPECT_TRUE(loader.isLoaded({"A", "unmapped"}));
    EXPECT_EQ(completed.size(), 1);
    EXPECT_TRUE(gfx.getTexture("good").hasPixels());
    // One each for the sound root, cut, damaged, text.png, absent.png and the unmapped id;
    // good.png adds none.
    EXPECT_EQ(warnings.size(), 6);

    gfx.image("text");
    gfx.image("text");
    // Skips the six load warnings; two lookups of the same missing name log once.
    EXPECT_THAT(warnings.mid(6), ElementsAre("Missing texture: text"));
}

} // namespace
} // namespace dorplet
