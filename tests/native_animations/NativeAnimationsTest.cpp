/*
 * Replays the mud splat twenty times and checks the clips nested in it after each replay. The
 * clips are collected once, before the first round, as raw pointers that `mud` keeps alive, so
 * each round looks at the same objects again.
 */
#include "native_animations/NativeAnimations.h"

#include "support/Sandbox.h"

#include <gmock/gmock.h>
#include <set>

namespace dorplet {
namespace {

// A clip ends its branch of the search: clips inside a found clip are not collected.
void collectNested(const DisplayObjectContainer& parent, std::vector<TimelineClip*>& found) {
    for (const auto& child : parent.children()) {
        if (auto* const clip = dynamic_cast<TimelineClip*>(child.get()))
            found.push_back(clip);
        else if (const auto* const container = dynamic_cast<DisplayObjectContainer*>(child.get()))
            collectNested(*container, found);
    }
}

TEST(MudSplat, ItsSplatsAndDropletsPickANewLookEachTimeAndHoldIt) {
    Sandbox sandbox;
    const auto mud = NativeAnimations::make(NativeAnimations::MUD_SPLAT);
    std::vector<TimelineClip*> nested;
    collectNested(*mud, nested);

    std::set<int> shapes;
    std::set<double> scales;
    constexpr int ROUNDS = 20;
    for (int round = 0; round < ROUNDS; ++round) {
        mud->gotoAndStop(1);
        mud->gotoAndStop(20);
        sandbox.clock.advance(500);
        for (const TimelineClip* clip : nested) {
            // The frame count tells the two kinds apart. A droplet must rest on its last frame, 6,
            // while the splats must between them show each of the frames 1 to 7.
            const bool isDroplet = clip->totalFrames() == 6;
            EXPECT_FALSE(clip->isPlaying());
            EXPECT_TRUE(clip->scaleX() >= 1 && clip->scaleX() < (isDroplet ? 2 : 2.5));
            EXPECT_TRUE(QRectF(0, 0, 20, 20).contains(clip->position())) << "the nudges must not add up";
            scales.insert(clip->scaleX());
            if (isDroplet)
                EXPECT_EQ(clip->currentFrame(), 6);
            else
                shapes.insert(clip->currentFrame());
        }
    }
    EXPECT_THAT(shapes, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
    // The set reaches this size only if no scale repeats, neither between clips nor between
    // rounds.
    EXPECT_EQ(scales.size(), ROUNDS * nested.size());
}

} // namespace
} // namespace dorplet
