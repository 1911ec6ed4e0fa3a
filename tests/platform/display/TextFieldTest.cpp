/*
 * Tests text layout both by what it reports and by what it draws. The fields report the lines they
 * show, and ink() measures the drawn pixels in a screenshot, so the two can be checked against
 * each other. The long-text test goes to TextBlock directly, which also tells how many characters
 * it laid out, and the markup parser is tested without a stage. The tests share one registered
 * font, so the expected sizes hold for that face.
 */
#include "platform/core/Error.h"
#include "platform/display/ClassicTextField.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/GpuTextField.h"
#include "platform/display/Markup.h"
#include "platform/display/TextBlock.h"
#include "platform/display/TextSetting.h"
#include "support/Pictures.h"
#include "support/Scene.h"

namespace dorplet {
namespace {

using testing::ElementsAre;

struct TextFieldTest : testing::Test, Scene {
    TextFieldTest() { FontRegistry::registerFont("wide", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"); }

    GpuTextField& field(double width, double height, const QString& text, double size) {
        return root.emplace<GpuTextField>(width, height, text, "wide", size, 0xFFFFFF);
    }

    /// The box around the pixels that are drawn.
    QRectF ink() const {
        const QImage picture = stage.screenshot();
        // A null rectangle united with another gives the other, so the result stays empty when
        // nothing is drawn. The threshold of 64 leaves out the faint rims of smoothed letters.
        QRect box;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (qGray(picture.pixel(x, y)) > 64)
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }
};

TEST_F(TextFieldTest, AlignsItsTextInTheBox) {
    // These letters are symmetrical and have no descenders, so the middle of their ink can stand
    // for the middle of the line. At the bottom, the space for descenders keeps the ink about 15
    // above the edge.
    auto& label = field(400, 300, "HIH", 60);
    EXPECT_LT((ink().center() - QPointF(200, 150)).manhattanLength(), 5);
    label.setHAlign(HAlign::Right);
    label.setVAlign(VAlign::Bottom);
    EXPECT_NEAR(ink().right(), 395, 5);
    EXPECT_NEAR(ink().bottom(), 285, 5);
}

TEST_F(TextFieldTest, LeavesOutLinesForWhichTheBoxHasNoRoom) {
    field(300, 30, "Where?", 90);
    EXPECT_TRUE(ink().isEmpty());
    // A line is about 1.22 times its font size, here 122, so it may be shown although its full
    // height exceeds the box of 110. Below, two lines of size 40 take 98 of 100, and "\r\n" counts
    // as a single break.
    EXPECT_THAT(field(400, 110, "Step", 100).shownLines(), ElementsAre("Step"));
    EXPECT_THAT(field(400, 100, "one\r\ntwo\nthree", 40).shownLines(), ElementsAre("one", "two"));
}

TEST_F(TextFieldTest, ShrinksUntilAllFitsWithWholeWords) {
    for (const QString text :
         {"Alle Aktivitäten anzeigen", "Geschwindigkeit", "Сделать фотографию", "a b c d e f g h"}) {
        // ink() sees the whole stage, so the label of the previous round has to go first.
        root.removeChildren();
        auto& label = field(300, 120, text, 120);
        label.setPosition(50, 50);
        label.setAutoScale(true);
        EXPECT_EQ(label.shownLines().join(' '), text);
        EXPECT_TRUE(label.bounds().contains(ink())) << text.toStdString();
        // The lower limit catches a field that fits its text by shrinking it much further than
        // needed.
        EXPECT_GT(ink().width(), 200) << text.toStdString();
    }
}

TEST_F(TextFieldTest, BreaksTextWithoutSpacesRatherThanLoseIt) {
    for (const QString& text : {QString("把紙剪成許多小片然後貼在盒子上面"), QString(80, 'm')}) {
        auto& label = field(200, 200, text, 60);
        label.setAutoScale(true);
        EXPECT_GT(label.shownLines().size(), 1);
        // Joining with nothing in between shows that a break inside a word neither drops a
        // character nor adds a hyphen.
        EXPECT_EQ(label.shownLines().join(""), text);
        EXPECT_LE(ink().width(), 200);
    }
}

// Texts of a million characters or so must cost no more than what can be seen, whether the block
// shrinks its text or grows downwards.
TEST_F(TextFieldTest, LaysOutNoMoreThanItsBoxCanShowWhateverTheLengthOfTheText) {
    struct Field {
        const char* name;
        QSizeF box;
        double size;
        bool growsDown;
    };
    // A page, a tab, a tile and a row of a list.
    const Field fields[] = {{"page", {936, 700}, 74, false},
                            {"tab", {400, 110}, 100, false},
                            {"tile", {470, 92}, 45, false},
                            {"row", {900, 0}, 75, true}};
    const QString texts[] = {QString(1'000'000, 'm'), QString("word ").repeated(200'000),
                             QString("a\n").repeated(500'000)};
    for (const auto& [name, box, size, growsDown] : fields) {
        for (const QString& text : texts) {
            TextSetting setting{.runs = {{text, {"wide", size}}}, .box = box, .wraps = true};
            (growsDown ? setting.followsHeight : setting.shrinks) = true;
            const TextBlock block(setting);
            EXPECT_LT(block.charactersLaidOut, 100'000) << name;
            // Shrinking stops at a quarter of the size asked for, rounded down: 74 may go down to
            // 18.
            EXPECT_GE(block.fontSize, std::floor(size / 4)) << name;
            // A growing block ends at 40 lines, which for size 75 is a height of 3660.
            EXPECT_LE(block.box.height(), growsDown ? 40 * size * 1.22 : box.height()) << name;
            EXPECT_FALSE(block.lines.isEmpty()) << name;
        }
    }
}

TEST_F(TextFieldTest, TheBoxFollowsTheTextAndKeepsTheSizeItReached) {
    auto& label = field(100, 80, "one two three", 40);
    label.setAutoSize(GpuTextField::AutoSize::Horizontal);
    const double width = label.width();
    EXPECT_GT(width, 250);
    EXPECT_EQ(label.height(), 80);
    // Switching the automatic size off must not bring back the width of 100, or the text would
    // wrap again.
    label.setAutoSize(GpuTextField::AutoSize::None);
    EXPECT_EQ(label.width(), width);
    EXPECT_THAT(label.shownLines(), ElementsAre("one two three"));

    label.setAutoSize(GpuTextField::AutoSize::Vertical);
    label.setWidth(130);
    EXPECT_THAT(label.shownLines(), ElementsAre("one", "two", "three"));
    // At size 40 a line is about 49 high, and a width of 130 leaves room for one word on each.
    EXPECT_NEAR(label.height(), 3 * 49, 2);
}

TEST_F(TextFieldTest, AClassicFieldGrowsAboutItsCentreAndReadsMarkupOnlyWhenAsked) {
    auto& label = overlay.emplace<ClassicTextField>(100, 10, TextFormat{"wide", 60});
    label.setAutoSize(ClassicTextField::AutoSize::Center);
    const QString markup = "<font size=\"-36\">take pic</font>";
    label.setText(markup);
    EXPECT_THAT(label.shownLines(), ElementsAre(markup));
    // The field began as 0 to 100, so it has to widen equally to both sides to keep its centre at
    // 50.
    EXPECT_DOUBLE_EQ(label.bounds().center().x(), 50);

    label.setHtmlText(markup);
    // The markup's -36 was applied to the default of 60 when the text was set, giving 24; a later
    // default must not change text that is already there.
    label.setDefaultTextFormat({"wide", 10});
    EXPECT_THAT(label.shownLines(), ElementsAre("take pic"));
    EXPECT_EQ(label.shownFontSize(), 24);
}

TEST(Markup, NestsFormatsAndSurvivesWhatItDoesNotKnow) {
    const TextFormat base{"wide", 40};
    // The stray closing tag and the unknown u vanish, a lone "<" stays text, and tag names ignore
    // case. Entities are decoded once, so "&amp;lt;" ends as "&lt;". The size +8 is added to 40,
    // and the b that is never closed still holds to the end.
    const auto runs = parseMarkup("</b>1 < 2<BR/><font size='+8' color=\"#FF0000\"><u>a &amp;lt; &#169;<b>b", base);
    EXPECT_THAT(runs,
                ElementsAre(TextRun{"1 < 2", base}, TextRun{"\n", base}, TextRun{"a &lt; ©", {"wide", 48, 0xFF0000}},
                            TextRun{"b", {"wide", 48, 0xFF0000, true}}));
}

TEST_F(TextFieldTest, ABoldFaceIsUsedAsItIsAndABadFileIsRefused) {
    auto& label = field(400, 100, "Bold", 80);
    const QImage unasked = stage.screenshot();
    // The file is a bold face already, so asking for bold must not thicken it further: the picture
    // stays the same.
    label.setTextFormat({"wide", 80, 0xFFFFFF, true, HAlign::Center});
    EXPECT_EQ(stage.screenshot(), unasked);
    EXPECT_EQ(QFontInfo(FontRegistry::font("wide", 80)).styleName(), "Bold");
    EXPECT_THROW(FontRegistry::registerFont("none", "no-such-font.ttf"), IoError);
}

} // namespace
} // namespace dorplet
