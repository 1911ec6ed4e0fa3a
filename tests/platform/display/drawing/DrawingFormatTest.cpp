/*
 * Writes small drawings with their keys to a temporary folder, loads them and checks the rendered
 * pixels, the poses of single parts or the text of the error. Loading resolves copies from other
 * files and binds the keys to named parts; a painter then renders the result at a chosen frame.
 * The expected values can mostly be worked out by hand from the numbers in each drawing.
 */
#include "platform/display/drawing/DrawingPainter.h"
#include "platform/runtime/File.h"

#include <QTemporaryDir>

namespace dorplet {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr QRgb CLEAR = 0;
constexpr QRgb RED = 0xFFFF0000;
constexpr QRgb BLUE = 0xFF0000FF;

class DrawingFormatTest : public testing::Test {
protected:
    void write(const QString& path, const QByteArray& bytes) { File(_folder.filePath(path)).write(bytes); }

    Drawing drawing(const QByteArray& body, const QByteArray& keys = {}) {
        write("art/a.svg", "<svg viewBox='0 0 100 100'>\n" + body + "</svg>");
        write("art/a.keys", keys);
        return Drawing(_folder.filePath("art/a.svg"));
    }

    DrawingPainter painter;

private:
    QTemporaryDir _folder;
};

TEST_F(DrawingFormatTest, NamingPartsChangesNoPixel) {
    const QString body = R"svg(
        <g transform="translate(50 50) rotate(20) scale(1.5 1)" fill="red" style="stroke: blue" stroke-width="4">
          <rect x="-30" y="-30" width="30" height="30"/>
          <g %1 transform="rotate(45 5 5) skewX(10)" stroke-linejoin="round">
            <rect %1 width="20" height="20" transform="matrix(1 0 0 1 -8 -8)" fill-opacity="0.5"/>
          </g>
          <circle r="6" fill="green"/>
        </g>)svg";
    // Both places for the name are filled alike, first with nothing and then with an id. The check
    // of the middle pixel guards against two pictures that match because both are empty.
    const QImage plain = painter.render(drawing(body.arg("").toUtf8()));
    EXPECT_NE(plain.pixel(50, 50), CLEAR);
    EXPECT_EQ(painter.render(drawing(body.arg("id='part'").toUtf8())), plain);
}

TEST_F(DrawingFormatTest, CopiesAreRecolouredCutAndMovedOneByOne) {
    // The drawing itself lies in art, yet refers to these files by bare name, so they have to be
    // found in the parts folder beside it.
    write("parts/kit.svg", "<svg><g id='toy'><rect id='arm' width='20' height='20' fill='#ff0000'/></g></svg>");
    write("parts/drop.keys", "part right/arm\n 1 y 0\n 2 y 50");
    const Drawing copies = drawing(R"(<g data-window="0 0 10 100"><use id="left" href="kit.svg#toy"/></g>
        <use id="right" href="kit.svg#toy" x="50" data-colors="#FF0000=#0000FF"/>)",
                                   "frames 2\ninclude drop.keys");
    const QImage moved = painter.render(copies, 2);
    // The left copy keeps its red and its place but is cut off at x = 10. The right one starts at
    // 50, turns blue and has its arm moved down by 50 in frame 2. So neither copy's changes may
    // leak into the other or into the shared source.
    EXPECT_EQ(moved.pixel(5, 5), RED);
    EXPECT_EQ(moved.pixel(15, 5), CLEAR);
    EXPECT_EQ(moved.pixel(55, 5), CLEAR);
    EXPECT_EQ(moved.pixel(55, 55), BLUE);
}

TEST_F(DrawingFormatTest, KeysHoldEaseLoopAndTurnAboutThePivot) {
    const Drawing keyed = drawing("<g id='a' transform='scale(2)' display='none'/><g id='b'/>", R"(frames 20
        part a pivot 10 0   # in its own coordinates
          3 x 10  rotate 0
          7 x 50  ease linear  show 1
          9 rotate 90  ease step
        part b loop 4
          1 alpha 0
          5 alpha 1 ease in)");
    const DrawingPart& a = keyed.root().children[0];
    // Before its first key a value holds: x is 10 in frame 1. Frame 4 is a quarter of the way from
    // 10 to 50, so 20. In frame 8 the turn has not begun, as a step jumps on arrival. By frame 20
    // the pivot, at 50 + 2 * 10 = 70, has swung the origin from 20 left of it to 20 above it.
    for (const auto& [frame, origin] : {std::pair{1, QPointF(10, 0)}, {4, {20, 0}}, {8, {50, 0}}, {20, {70, -20}}}) {
        EXPECT_EQ(a.poseAt(frame).transform.map(QPointF()), origin) << frame;
        EXPECT_EQ(a.poseAt(frame).shown, frame >= 7) << frame;
    }
    // With a loop of 4, frame 7 repeats frame 3, halfway from 1 to 5, and easing in squares 0.5 to
    // 0.25.
    EXPECT_DOUBLE_EQ(keyed.root().children[1].poseAt(7).alpha, 0.25);
}

TEST_F(DrawingFormatTest, WordsOfAnyLengthStayInTheirBox) {
    const Drawing sign = drawing("<text data-text='id' data-box='20 30 60 40' font-size='40' fill='red'/>");
    for (const QString words :
         {"Hi", "Donaudampfschifffahrt", "many small words that have to wrap", "모든 놀이 보기"}) {
        painter.words = [&](const QString&) { return words; };
        const QImage image = painter.render(sign);
        QRect ink;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                ink |= image.pixel(x, y) == CLEAR ? QRect() : QRect(x, y, 1, 1);
        // This is the text's box, 20 to 80 by 30 to 70, with one pixel to spare on each side for
        // smoothed edges. The minimum width below rules out words shrunk to almost nothing.
        EXPECT_TRUE(QRect(19, 29, 62, 42).contains(ink)) << qPrintable(words);
        EXPECT_GT(ink.width(), 25) << qPrintable(words);
    }
}

TEST_F(DrawingFormatTest, ErrorsNameTheFileAndTheLine) {
    const struct {
        const char *body, *keys, *error;
    } cases[]{{"<g>\n", "", "a.svg:3: "},
              {"<use href='#none'/>", "", "a.svg:2: there is no element"},
              {"<use href='none.svg#a'/>", "", "a.svg:2: there is no file"},
              {"<g id='a'><use href='#a'/></g>", "", "a.svg:2: \"#a\" contains itself"},
              {"<text data-text='a'/>", "", "a.svg:2: data-box"},
              {"<g id='a'/>", "\npart a/b", "a.keys:2: a.svg has no part \"a/b\""},
              {"<g id='a'/>", "part a\n1 spin 3", "a.keys:2: there is no property"},
              {"<g id='a'/>", "part a\n1 x 3 ease fast", "a.keys:2: there is no ease"},
              {"", "frames 3\nnumbers 1 5-7", "a.keys:2: 4 numbers for 3 frames"}};
    for (const auto& broken : cases)
        EXPECT_THAT([&] { drawing(broken.body, broken.keys); }, ThrowsMessage<Error>(HasSubstr(broken.error)));
}

} // namespace
} // namespace dorplet
