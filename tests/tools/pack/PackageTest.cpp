#include "pack/Steps.h"
#include "platform/display/drawing/AtlasFile.h"
#include "platform/runtime/File.h"

#include <QTemporaryDir>

namespace dorplet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PackageTest : public testing::Test {
protected:
    PackageTest() {
        file("content/application.xml").write("<application/>");
        file("content/locales/en-GB/words.xml").write("<locale><txt id='hello'>Hello</txt></locale>");
        file("content/locales/fr/words.xml").write("<locale><txt id='hello'>Salut</txt></locale>");
        file("content/locales/nl/words.xml").write("<locale/>");
        draw("loc/home/sign", "<text data-text='hello' data-box='0 0 50 42'/>");
    }

    File file(const QString& path) const { return File(_folder.filePath(path)); }

    void draw(const QString& path, const QByteArray& body) {
        file("content/art/" + path + ".svg").write("<svg width='50' height='42'>" + body + "</svg>");
    }

    /// Returns how many pictures had to be drawn.
    size_t pack(const QString& output = "package") {
        const size_t cached = file("cache").getDirectoryListing().size();
        Package package(_folder.filePath("content"), _folder.filePath(output), _folder.filePath("cache"));
        packAtlases(package);
        package.removeStaleFiles();
        return file("cache").getDirectoryListing().size() - cached;
    }

    AtlasFile atlas(const QString& path) const {
        return AtlasFile::fromBytes(file("package/data/vis/" + path + ".atlas").read());
    }

private:
    QTemporaryDir _folder;
};

TEST_F(PackageTest, FramesAreNumberedTrimmedAndShared) {
    draw("atlas/scene/blink", "<rect id='eye' x='20' y='20' width='8' height='8'/>");
    file("content/art/atlas/scene/blink.keys")
        .write("frames 3\nnumbers 1-2 20\npart eye\n2 alpha 0.5\n1 alpha 1\n3 alpha 1");
    pack();

    for (const auto& [size, pixels] : {std::pair{"@4x", 8}, {"@1x", 3}}) {
        const AtlasFile scene = atlas(size + QString("/atlas/scene"));
        QStringList names;
        for (const AtlasFile::Texture& texture : scene.textures)
            names << texture.name;
        EXPECT_THAT(names, ElementsAre("blink0001", "blink0002", "blink0020"));
        EXPECT_EQ(scene.textures[0].size, QSizeF(50, 42));
        EXPECT_EQ(scene.pictures.size(), 2);
        EXPECT_EQ(scene.pictures[0].size, QSize(pixels + 2, pixels + 2));
    }
}

TEST_F(PackageTest, DrawsOnlyWhatChangedAndLeavesNothingStale) {
    draw("atlas/scene/dot", "<circle r='9'/>");
    EXPECT_EQ(pack(), 3 * 3u) << "at three sizes: the dot, the English sign and the French one";
    EXPECT_EQ(atlas("@2x/loc/nl/home").pictures, atlas("@2x/loc/en-GB/home").pictures);
    EXPECT_NE(atlas("@2x/loc/fr/home").pictures, atlas("@2x/loc/en-GB/home").pictures);

    file("content/art/atlas/scene").deleteDirectory();
    file("content/locales/fr/words.xml").write("<locale><txt id='hello'>Coucou</txt></locale>");
    EXPECT_EQ(pack(), 3u);
    EXPECT_FALSE(file("package/data/vis/@4x/atlas").exists());
}

TEST_F(PackageTest, RefusesUnknownWordsClashingNamesAndForeignFolders) {
    file("photos/holiday.jpg").write("precious");
    EXPECT_THROW(pack("photos"), ArgumentError);
    EXPECT_TRUE(file("photos/holiday.jpg").exists());

    draw("atlas/scene/sign", "");
    EXPECT_THAT([&] { pack(); }, ThrowsMessage<Error>(HasSubstr("scene/sign.svg has the same name")));
    draw("atlas/scene/sign", "<text data-text='typo' data-box='0 0 9 9'/>");
    EXPECT_THAT([&] { pack(); }, ThrowsMessage<Error>(HasSubstr("sign.svg: there is no text or word \"typo\"")));
}

TEST_F(PackageTest, LaunchImagesCoverTheirScreensAndDecodeToTheDrawing) {
    // Red above, blue below, so that a swap of rows, columns or channels shows.
    file("content/launch/launch.svg")
        .write("<svg width='400' height='300'><rect width='400' height='150' fill='#ff0000'/>"
               "<rect y='150' width='400' height='150' fill='#0000ff'/></svg>");
    Package package(file("content").nativePath(), file("package").nativePath(), file("cache").nativePath());
    packLaunchImages(package);

    const struct {
        const char* name;
        QSize size;
        QPoint red;
        QPoint blue;
    } images[]{{"Default-LandscapeLeft@2x.png", {2048, 1536}, {1024, 10}, {1024, 1525}},
               {"Default-Landscape.png", {1024, 768}, {0, 0}, {1023, 767}},
               // Stored upright: what was the top lies on the right.
               {"Default-568h@2x.png", {640, 1136}, {630, 568}, {10, 568}},
               {"Default.png", {320, 480}, {319, 0}, {0, 479}}};
    for (const auto& [name, size, red, blue] : images) {
        SCOPED_TRACE(name);
        const QImage image = QImage::fromData(file(QString("package/") + name).read(), "PNG");
        ASSERT_EQ(image.size(), size);
        EXPECT_EQ(image.pixel(red), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(blue), qRgb(0, 0, 255));
    }
}

} // namespace
} // namespace dorplet
