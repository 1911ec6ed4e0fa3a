/*
 * Runs timeline clips from small packages written to a temporary folder. A test writes a drawing
 * and its keys, builds a clip by name and then moves it by advancing the sandbox clock or by
 * jumping to frames. The files, and classes bound to a clip name, have to be in place before the
 * clip that uses them is constructed.
 */
#include "platform/display/BitmapDrawing.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/drawing/DrawingPainter.h"
#include "support/Sandbox.h"

namespace dorplet {
namespace {

// The extra hundredth puts a whole number of these steps just past the frame boundary, so rounding
// cannot leave a clip one frame short.
constexpr double FRAME_MS = 1000 / TimelineClip::FRAME_RATE + 0.01;

LaunchOptions withPackage(const QString& path) {
    LaunchOptions options;
    options.package = path;
    return options;
}

class TimelineClipTest : public testing::Test {
protected:
    // Both files share the base name, which is also the name a clip is opened by. The returned
    // path of the drawing lets a test load it without a clip.
    QString write(const QString& name, const QByteArray& body, const QByteArray& keys) {
        const QString path = package.filePath("data/clips/" + name);
        File(path + ".svg").write("<svg viewBox='0 0 100 100'>" + body + "</svg>");
        File(path + ".keys").write(keys);
        return path + ".svg";
    }

    QTemporaryDir package;
    // Members are initialised in order of declaration, so package has to stay above sandbox, which
    // takes its path.
    Sandbox sandbox{withPackage(package.path())};
};

TEST_F(TimelineClipTest, PlaysInALoopAndRunsScriptsOnArrival) {
    write("clip", "", "frames 4\nlabel late 3");
    TimelineClip clip("clip");
    int runs = 0;
    clip.addFrameScript(3, [&] { ++runs; });
    sandbox.clock.advance(5 * FRAME_MS);
    // Frames count from 1: five steps lead over 2, 3, 4 and 1 to 2, passing the script on frame 3
    // once.
    EXPECT_EQ(clip.currentFrame(), 2);
    EXPECT_EQ(runs, 1);

    clip.gotoAndStop("late");
    sandbox.clock.advance(1000);
    // The jump itself ran the script, and resting on the frame for a second did not run it again.
    EXPECT_EQ(runs, 2);
    clip.nextFrame();
    // The first call reaches the last frame, 4, and the second stays there. Likewise, a jump to 0
    // ends on frame 1.
    clip.nextFrame();
    EXPECT_EQ(clip.currentFrame(), 4);
    clip.gotoAndPlay(0);
    EXPECT_EQ(clip.currentFrame(), 1);

    clip.addFrameScript(2, [&] { clip.stop(); });
    sandbox.clock.advance(1000);
    EXPECT_EQ(clip.currentFrame(), 2);
    EXPECT_THROW(clip.gotoAndPlay("never"), ArgumentError);
    EXPECT_THROW(TimelineClip("none"), Error);
}

TEST_F(TimelineClipTest, ShowsWhatThePackToolWouldDraw) {
    // The arm is mirrored and stretched before it is turned, so a clip that combined the steps in
    // another order would draw it elsewhere.
    const Drawing drawing(write("clip", R"svg(<g data-window="5 5 90 90 40"><rect width="100" height="100" fill="red"/>
        <g id="arm" transform="translate(50 50) scale(-2 1)">
          <path d="M0 0L16 6L0 12z" fill="blue" stroke="blue" stroke-width="14" stroke-linejoin="round"/>
        </g></g>)svg",
                                "frames 2\npart arm\n1 rotate 0\n2 rotate 50"));
    TimelineClip clip("clip");
    clip.gotoAndStop(2);
    QImage shown(100, 100, QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    drawIntoBitmap(shown, clip);

    const QImage drawn = DrawingPainter().render(drawing, 2);
    int different = 0;
    // Only a difference of more than 128 in red counts: soft edges may differ a little between the
    // two ways of drawing, but a misplaced shape may not.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            different += std::abs(qRed(shown.pixel(x, y)) - qRed(drawn.pixel(x, y))) > 128;
    EXPECT_EQ(different, 0);
}

TEST_F(TimelineClipTest, FindsTheOutermostChildInViewAndLeavesUnkeyedOnesToTheCode) {
    write("clip", R"(<g id="ok"><text id="tf" data-box="0 0 50 20">button</text></g>
        <g id="one"><text id="note" data-box="0 0 50 20">one</text></g>
        <g id="two" display="none"><text id="note" data-box="0 0 50 20">two</text></g>
        <text id="tf" data-box="10 30 50 20">message</text>)",
          "frames 2\npart one\n2 show 0\npart two\n2 show 1");
    TimelineClip clip("clip");
    // Two fields are called tf; the one directly in the clip wins over the one inside ok, which
    // needs its path.
    EXPECT_EQ(clip.textField().text(), "message");
    EXPECT_EQ(clip.textField().bounds(), QRectF(10, 30, 50, 20));
    EXPECT_EQ(clip.textField("ok/tf").text(), "button");
    EXPECT_THROW(clip.child("ok/note"), ArgumentError);

    clip.child("ok").setX(500);
    clip.gotoAndStop(2);
    // Frame 2 hides one and shows two, so the same name now leads to the other field.
    EXPECT_EQ(clip.textField("note").text(), "two");
    // No key mentions ok, so changing frames leaves the position set by code alone. The bounds
    // stay those of the view box, even with a child at 500.
    EXPECT_EQ(clip.child("ok").x(), 500);
    EXPECT_EQ(clip.bounds(), QRectF(0, 0, 100, 100));
}

TEST_F(TimelineClipTest, ANestedClipStartsAfreshEachTimeItComesIntoView) {
    struct Drop : TimelineClip {
        Drop() : TimelineClip("drop") {
            setName("drop");
            // The shift adds to the current x, so if the second showing did not start from a reset
            // position, x would be 14 instead of 7.
            addFrameScript(1, [this] { setX(x() + 7); });
            addFrameScript(3, [this] { stop(); });
        }
    };
    write("drop", "", "frames 9");
    write("rain", "<g id='slot' data-clip='drop' display='none'/>", "frames 2\npart slot\n2 show 1");
    // The binding must come before rain is built, because rain creates its nested clip then;
    // without it the cast to Drop would throw.
    ClipLibrary::current().bind<Drop>("drop");
    TimelineClip rain("rain");
    const auto& drop = dynamic_cast<Drop&>(rain.child("drop"));

    for (int shower = 0; shower < 2; ++shower) {
        rain.gotoAndStop(1);
        EXPECT_FALSE(drop.isPlaying());
        rain.gotoAndStop(2);
        EXPECT_EQ(drop.currentFrame(), 1);
        EXPECT_EQ(drop.x(), 7);
        sandbox.clock.advance(1000);
        EXPECT_EQ(drop.currentFrame(), 3);
    }
}

} // namespace
} // namespace dorplet
