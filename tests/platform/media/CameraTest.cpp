/*
 * Checks the camera against a file that stands in for the device. A test first writes a picture, a
 * video or nonsense to that file, and start() then launches a sandbox with it, opens camera "0"
 * and collects the frames. The order matters, since the file is given to the sandbox when that is
 * built.
 */
#include "platform/media/Camera.h"

#include "support/Sandbox.h"
#include "support/TestCard.h"

#include <QProcess>

namespace dorplet {
namespace {

class StandInCamera : public testing::Test, public Trackable {
protected:
    void start() {
        LaunchOptions options;
        options.camera = file.nativePath();
        sandbox.emplace(options);
        EXPECT_EQ(Camera::getCamera("1"), nullptr);
        camera = Camera::getCamera("0");
        EXPECT_EQ(camera->size(), QSize(160, 120));
        // The mode gives only the shape: at 4:3 a picture of 1280x720 keeps its height of 720 and
        // is narrowed to 960, instead of shrinking to 480x360.
        camera->setMode({480, 360}, 30);
        camera->onFrame.add(this, [this](const QImage& frame) { frames.push_back(frame); });
        camera->onLost.add(this, [this] { isLost = true; });
        camera->start();
        sandbox->clock.settle();
    }

    QTemporaryDir folder;
    File file{folder.filePath("stand-in")};
    // Optional because it needs the launch options from start(). The camera is declared after it
    // and so is destroyed first.
    std::optional<Sandbox> sandbox;
    std::unique_ptr<Camera> camera;
    std::vector<QImage> frames;
    bool isLost = false;
};

TEST_F(StandInCamera, APictureTakesTheShapeOfTheModeButStaysSharp) {
    writePicture(file, testCard({1280, 720}));
    start();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].size(), QSize(960, 720));
    EXPECT_TRUE(showsTestCard(frames[0]));
}

TEST_F(StandInCamera, AVideoLoopsAndRestsWhileTheAppIsNotActive) {
    constexpr std::size_t length = 5;
    const QString card = writePicture(File(folder.filePath("card.png")), testCard({320, 180}));
    const QString recipe = QString("-frames:v %1 -pix_fmt yuv420p -f mp4").arg(length);
    ASSERT_EQ(QProcess::execute("ffmpeg", QStringList{"-v", "error", "-loop", "1", "-i", card} + recipe.split(' ')
                                              << file.nativePath()),
              0);
    start();
    // More than 15 frames from a video of 5 can only come from looping.
    ASSERT_TRUE(sandbox->clock.waitUntil([&] { return frames.size() > 3 * length; }));
    EXPECT_TRUE(showsTestCard(frames.back()));

    // Ends without focus after several quick changes, so that a leftover resume from an earlier
    // round would show up as frames below.
    for (int round = 0; round < 5; ++round) {
        sandbox->runtime.handleFocus(true);
        sandbox->runtime.handleFocus(false);
    }
    frames.clear();
    sandbox->clock.advance(1000);
    EXPECT_TRUE(frames.empty());
    sandbox->runtime.handleFocus(true);
    sandbox->clock.settle();
    EXPECT_FALSE(frames.empty() || isLost);
}

TEST_F(StandInCamera, WhatCannotBePlayedIsLost) {
    file.write("neither a picture nor a video");
    start();
    EXPECT_TRUE(isLost && frames.empty());
}

} // namespace
} // namespace dorplet
