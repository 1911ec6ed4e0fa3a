#include "platform/display/StageWindow.h"

#include "platform/controls/NineSliceImage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/GpuTextField.h"
#include "platform/display/TapRecognizer.h"
#include "platform/display/VectorShape.h"
#include "support/Pictures.h"
#include "support/Scene.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace dorplet {
namespace {

using Renderer = StageWindow::Renderer;

/// A scene with one of everything that can be drawn, in a real window.
struct StageWindowTest : testing::TestWithParam<Renderer>, Scene {
    StageWindowTest() : Scene({600, 400}) {
        gpu.stage().setStageSize(720, 480);
        root.addChildAt(std::make_shared<GpuQuad>(720, 480, 0x8EC7ED), 0);

        QImage art(80, 80, QImage::Format_ARGB32_Premultiplied);
        art.fill(Qt::transparent);
        QPainter painter(&art);
        painter.setRenderHint(QPainter::Antialiasing);
        discArt({0, 0, 80, 80}, 0xF0A030)->paint(painter);
        painter.end();
        const GpuTexture disc = textureOf(art);

        auto& frame = root.emplace<NineSliceImage>(disc, QRectF(40, 40, 1, 1));
        frame.setPosition(20, 20);
        frame.setSize(420, 140);
        frame.emplace<GpuTextField>(420, 140, "Tinker Loom", "Comfortaa", 56, 0x203050, true);
        for (int i = 0; i < 4; ++i) {
            auto& image = root.emplace<GpuImage>(disc);
            image.setPosition(60 + i * 110, 200);
            image.setRotation(i * 0.3);
            image.setAlpha(1 - i * 0.15);
            image.setColor(i == 0 ? 0x60FFFF : 0xFFFFFF);
            image.setDesaturated(i == 1);
            image.setClipRect(QRectF(0, 0, 80, 70 - i * 10));
        }
        auto& photo = overlay.emplace<Bitmap>(art);
        photo.setPosition(460, 40);
        photo.setScale(1.5);
        photo.setMask(std::make_shared<VectorShape>(discArt({470, 40, 220, 120}, 0)));
        overlay.emplace<VectorShape>(discArt({60, 330, 200, 120}, 0x16B722));

        recognizer.gestureRecognized.add(this, [this] { button.setColor(0x0000FF); });
    }

    bool runUntil(const std::function<bool()>& condition) {
        return clock.waitUntil([&] {
            clock.advance(17);
            return condition();
        });
    }

    static QWindow& native() {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        return **std::ranges::find_if(windows, &QWindow::isVisible);
    }

    QImage onDisplay() const { return native().screen()->grabWindow(native().winId()).toImage(); }

    bool comesToShow(QPoint point, QRgb rgb) {
        return runUntil([&] { return (onDisplay().pixel(point) & RGB_MASK) == rgb; });
    }

    /// `%1` stands for the window.
    void xdotool(const QString& command) const {
        ASSERT_EQ(QProcess::execute("xdotool", command.arg(native().winId()).split(' ')), 0);
    }

    GpuQuad& button = quad(root, {540, 360, 120, 60}, 0xFF0000);
    const QPoint onButton{500, 325};
    TapRecognizer recognizer{button};
    StageWindow window{stage, "Scene", GetParam()};
};

TEST_P(StageWindowTest, ShowsThePictureThatABitmapGets) {
    ASSERT_TRUE(comesToShow(onButton, 0xFF0000));
    // The renderers may smooth an edge differently.
    EXPECT_LT(differingPixels(onDisplay(), stage.screenshot(), 24), 600 * 400 / 200);
    EXPECT_EQ(stage.surface().driverDescription().contains("OpenGL"), GetParam() == Renderer::Gl);
    EXPECT_TRUE(stage.surface().driverDescription().contains("software"));
}

TEST_P(StageWindowTest, ShowsItsFirstPictureBeforeTheBootMayBegin) {
    std::optional<int> paintedByThen;
    gpu.addEventListener(GpuDisplay::ROOT_CREATED, this, [&] { paintedByThen = window.paintedFrames(); });
    ASSERT_TRUE(runUntil([&] { return paintedByThen.has_value(); }));
    EXPECT_GT(*paintedByThen, 0);
}

TEST_P(StageWindowTest, PaintsNothingUntilARealClickChangesTheScene) {
    auto& offScreen = quad(root, {900, 0, 50, 50});
    ASSERT_TRUE(comesToShow(onButton, 0xFF0000));
    const int painted = window.paintedFrames();
    int frames = 0;
    runUntil([&] {
        offScreen.setRotation(frames);
        return ++frames == 60;
    });
    EXPECT_EQ(window.paintedFrames(), painted);

    xdotool("mousemove --window %1 500 325 click 1");
    EXPECT_TRUE(comesToShow(onButton, 0x0000FF));
    EXPECT_EQ(window.paintedFrames(), painted + 1);
}

TEST_P(StageWindowTest, ScalesPictureAndPointerWithTheWindow) {
    ASSERT_TRUE(comesToShow(onButton, 0xFF0000));
    xdotool("windowsize --sync %1 500 200");
    EXPECT_TRUE(comesToShow({350, 162}, 0xFF0000));
    EXPECT_TRUE(comesToShow({95, 100}, 0x000000));
    xdotool("mousemove --window %1 350 162 click 1");
    EXPECT_TRUE(comesToShow({350, 162}, 0x0000FF));
}

TEST_P(StageWindowTest, AFingerTapsBesideARestingPalm) {
    ASSERT_TRUE(comesToShow(onButton, 0xFF0000));
    int begun = 0;
    root.touched.add(this, [&](const Touch& touch) { begun += touch.phase == TouchPhase::Began; });
    const std::unique_ptr<QPointingDevice> panel(QTest::createTouchDevice());
    QTest::touchEvent(&native(), panel.get()).press(0, {10, 390});
    QTest::touchEvent(&native(), panel.get()).stationary(0).press(1, onButton);
    QTest::touchEvent(&native(), panel.get()).stationary(0).release(1, onButton);
    EXPECT_TRUE(comesToShow(onButton, 0x0000FF));
    QTest::touchEvent(&native(), panel.get()).release(0, {10, 390});
    EXPECT_EQ(begun, 2);
}

TEST_P(StageWindowTest, ReportsFocusKeysAndTheWishToClose) {
    QStringList heard;
    window.focusChanged.add(this, [&](bool focused) { heard << (focused ? "focus" : "blur"); });
    window.keyPressed.add(this, [&](int key) { heard << (key == Qt::Key_Escape ? "escape" : "other"); });
    window.closeRequested.add(this, [&] { heard << "close"; });
    ASSERT_TRUE(comesToShow(onButton, 0xFF0000));

    xdotool("windowfocus --sync %1 key Escape");
    EXPECT_TRUE(runUntil([&] { return heard.contains("focus") && heard.contains("escape"); }));
    EXPECT_FALSE(native().close());
    EXPECT_EQ(heard.back(), "close");
}

INSTANTIATE_TEST_SUITE_P(Renderers, StageWindowTest, testing::Values(Renderer::Raster, Renderer::Gl),
                         [](const auto& test) { return test.param == Renderer::Gl ? "Gl" : "Raster"; });

} // namespace
} // namespace dorplet

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "xcb");
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
