/*
 * Checks clip playback, display start-up and texture lifetime through a Scene whose clock the
 * tests advance by hand. Clips are built from numbered one-colour textures, so a single pixel read
 * back tells which frame is showing, and a shared counter tells how often a clip has completed.
 */
#include "support/Pictures.h"
#include "support/Scene.h"

namespace dorplet {
namespace {

struct GpuDisplayTest : testing::Test, Scene {
    /// Ten frames a second; a frame's blue is its number.
    GpuFrameClip& clipOf(int frameCount) {
        for (int frame = 0; frame < frameCount; ++frame)
            frames.push_back(textureOf(filledImage({10, 10}, frame + 1)));
        auto& clip = root.emplace<GpuFrameClip>(frames, 10);
        clip.complete.add(this, [this] { ++completions; });
        gpu.juggler().add(clip);
        return clip;
    }

    std::vector<GpuTexture> frames;
    int completions = 0;
};

TEST_F(GpuDisplayTest, AnnouncesItsRootBeforeTheFirstContext) {
    QStringList events;
    gpu.addEventListener(GpuDisplay::CONTEXT_CREATE, this, [&] { events << "display"; });
    gpu.addEventListener(GpuDisplay::ROOT_CREATED, this, [&] {
        gpu.surface().addEventListener(GpuSurface::CONTEXT_CREATE, this, [&] { events << "surface"; });
    });
    clock.advance(100);
    EXPECT_THAT(events, testing::UnorderedElementsAre("display", "surface"));
}

TEST_F(GpuDisplayTest, AClipThatDoesNotLoopCompletesOnceAndRestsUntilStopped) {
    GpuFrameClip& clip = clipOf(3);
    clip.setLoop(false);
    // clipOf has added the clip already. If a second add counted, 150 ms would move it on by 300
    // ms and show 3 instead of 2.
    gpu.juggler().add(clip);
    clock.advance(150);
    EXPECT_EQ(colorAt(5, 5), 2);
    clock.advance(1000);
    clip.play();
    clock.advance(1000);
    EXPECT_EQ(colorAt(5, 5), 3);
    EXPECT_EQ(completions, 1);

    clip.stop();
    clock.advance(1000);
    EXPECT_EQ(colorAt(5, 5), 1);
}

TEST_F(GpuDisplayTest, ALoopingClipGoesRoundOnlyWhileTheDisplayRuns) {
    GpuFrameClip& clip = clipOf(3);
    clock.advance(750);
    gpu.stop();
    // This pause is exactly 17 rounds of 300 ms, so the frame number would match even if the clip
    // ran on. The count of 2, from 300 and 600 ms, is what proves that it stood still.
    clock.advance(5100);
    gpu.start();
    clock.advance(20);
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_EQ(completions, 2);

    clip.complete.add(this, [&] { clip.removeFromParent(); });
    clock.advance(1000);
    EXPECT_EQ(gpu.juggler().numClips(), 0);
}

TEST_F(GpuDisplayTest, WithdrawnPixelsStayWhileShownAndComeBackWhenSupplied) {
    GpuFrameClip& clip = clipOf(2);
    GpuTexture unused = textureOf(filledImage({1, 1}, 0));
    // The loop withdraws copies, so copies of a texture have to share the state of its pixels.
    for (GpuTexture texture : {frames[0], frames[1], unused})
        texture.withdraw();
    EXPECT_FALSE(unused.hasPixels());
    clock.advance(150);
    EXPECT_EQ(colorAt(5, 5), 2);

    clip.stop();
    // Pixels withdrawn while shown go once a frame passes with the clip hidden; it then shows 0
    // but keeps its width.
    root.setVisible(false);
    clock.advance(20);
    root.setVisible(true);
    EXPECT_EQ(colorAt(5, 5), 0);
    EXPECT_EQ(clip.width(), 10);

    frames[0].supply({filledImage({10, 10}, 7)});
    EXPECT_EQ(colorAt(5, 5), 7);
}

TEST_F(GpuDisplayTest, PixelsSuppliedAgainWhileLingeringAreKept) {
    clipOf(1);
    frames[0].withdraw();
    // Supplying has to call off the release that the withdrawal left pending.
    frames[0].supply({filledImage({10, 10}, 7)});
    root.removeChildren();
    clock.advance(20);
    EXPECT_TRUE(frames[0].hasPixels());
}

} // namespace
} // namespace dorplet
