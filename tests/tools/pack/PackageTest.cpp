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

} // namespace
} // namespace dorplet
