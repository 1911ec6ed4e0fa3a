/*
 * Drives scroll panes, tap recognition, a tile layout and page dots, mostly through simulated
 * pointers on a stage of 1000 by 600. A test puts its controls under the display's root, gives
 * them some virtual time, drags or taps, and lets time pass again before it reads where things
 * came to rest. The pages reported along the way gather in `settled`, which the pager fills from
 * `scrollComplete` and the dots from `change`.
 */
#include "platform/controls/ScrollPane.h"

#include "platform/controls/ColumnTilesLayout.h"
#include "platform/controls/PageDots.h"
#include "platform/controls/RowTilesLayout.h"
#include "platform/controls/VerticalStackLayout.h"
#include "platform/core/VirtualScheduler.h"
#include "platform/display/GpuDisplay.h"
#include "platform/display/GpuQuad.h"

namespace dorplet {
namespace {

class Controls : public testing::Test, public Trackable {
protected:
    /// Ten rows of 200 in a window of 600.
    static std::shared_ptr<ScrollPane> makeList() {
        const auto list = std::make_shared<ScrollPane>(QSizeF(800, 600), std::make_unique<VerticalStackLayout>(0));
        // The rows add up to 2000, so in a window of 600 the last resting position is 1400.
        for (int row = 0; row < 10; ++row)
            list->addItem(std::make_shared<GpuQuad>(800, 200));
        return list;
    }

    /// Three pages, the first a list.
    ScrollPane& addPager(const std::shared_ptr<ScrollPane>& list) {
        auto& pager = display.root().emplace<ScrollPane>(QSizeF(1000, 600), std::make_unique<ColumnTilesLayout>());
        pager.setSnapToPages(true);
        pager.addItem(list);
        pager.addItem(std::make_shared<GpuQuad>(500, 500));
        pager.addItem(std::make_shared<GpuQuad>(500, 500));
        // The page is read when the scroll completes, so `settled` holds one entry for each time
        // the pager came to rest.
        pager.scrollComplete.add(this, [this, &pager] { settled << pager.pageIndex(); });
        clock.advance(50);
        return pager;
    }

    // Time passes before each of the 20 moves but not between the last one and the release, so the
    // pane is let go at full speed. A drag of 400 pixels in 100 ms moves 20 pixels every 5 ms.
    void drag(QPointF from, QPointF to, double milliseconds, int finger = 0) {
        constexpr int STEPS = 20;
        stage.pointerDown(from, finger);
        for (int step = 1; step <= STEPS; ++step) {
            clock.advance(milliseconds / STEPS);
            stage.pointerMove(from + (to - from) * step / STEPS, finger);
        }
        stage.pointerUp(to, finger);
    }

    void tap(QPointF point) {
        stage.pointerDown(point);
        stage.pointerUp(point);
    }

    // Declared before the stage and the display, so that it is built before them and destroyed
    // after them.
    VirtualScheduler clock;
    Stage stage{{1000, 600}};
    GpuDisplay display{std::make_shared<GpuSprite>(), stage, {0, 0, 1000, 600}};
    QList<int> settled;
};

TEST_F(Controls, AFlungListCoastsOnAndSpringsBackFromItsEnd) {
    ScrollPane& list = display.root().add(makeList());
    clock.advance(50);

    drag({400, 500}, {400, 100}, 100);
    EXPECT_EQ(list.scrollPosition(), 400);
    // The fling has to carry the list past its end at 1400 before it springs back to exactly
    // there.
    EXPECT_TRUE(clock.advanceUntil([&] { return list.scrollPosition() > 1410; }, 2000));
    clock.advance(2000);
    EXPECT_EQ(list.scrollPosition(), 1400);
    // At 1400 the window shows the rows from 1400 to 2000, which are the last three. The other
    // seven must be hidden.
    EXPECT_EQ(std::ranges::count_if(list.items(), &DisplayObject::visible), 3);
}

TEST_F(Controls, NeitherADragNorCatchingAMovingListIsATap) {
    ScrollPane& list = display.root().add(makeList());
    TapRecognizer recognizer(list);
    int taps = 0;
    recognizer.gestureRecognized.add(this, [&] { ++taps; });
    clock.advance(50);

    // The list moves 45 pixels in 30 ms and is still coasting when the tap lands 50 ms later. That
    // touch must stop it where it is, and must not count as a tap.
    drag({400, 300}, {400, 255}, 30);
    clock.advance(50);
    tap({400, 300});
    const double caughtAt = list.scrollPosition();
    clock.advance(1000);
    EXPECT_EQ(list.scrollPosition(), caughtAt);
    EXPECT_EQ(taps, 0);

    // This drag strays 10 pixels across and 15 up, about 18 in all, which must stay below what
    // turns a tap into a scroll.
    drag({400, 300}, {410, 285}, 100);
    EXPECT_EQ(taps, 1) << "a wobble is still a tap";
}

TEST_F(Controls, APagerSnapsToThePageThatTheSwipeMeant) {
    ScrollPane& pager = addPager(makeList());
    struct Swipe {
        double distance, milliseconds;
        int page;
    };
    // The swipes run one after another on the same pager, each from the page where the last one
    // ended. A short slow swipe falls back, a short quick one turns the page, and so does a slow
    // one of 300 pixels. Swipes beyond the first or the last page stay there.
    for (const auto [distance, milliseconds, page] :
         {Swipe{400, 200, 0}, {-100, 2000, 0}, {-100, 100, 1}, {-300, 3000, 2}, {-400, 200, 2}, {300, 3000, 1}}) {
        drag({500, 300}, {500 + distance, 300}, milliseconds);
        clock.advance(500);
        EXPECT_EQ(pager.scrollPosition(), page * 1000) << distance << " in " << milliseconds;
    }
    // A swipe that falls back to its own page is reported too, so six swipes give six entries.
    EXPECT_EQ(settled, (QList{0, 0, 1, 2, 2, 1}));
}

TEST_F(Controls, ADragBelongsToOnePaneAndARestingPalmBlocksNothing) {
    const auto list = makeList();
    ScrollPane& pager = addPager(list);
    // Finger 7 stays down on the list for the whole test, and the drags of finger 0 must work in
    // spite of it.
    stage.pointerDown({200, 500}, 7);

    // The move goes 300 up but 200 across, so the list takes it and the pager must not even report
    // a page.
    drag({500, 500}, {300, 200}, 3000);
    clock.advance(2000);
    const double scrolled = list->scrollPosition();
    EXPECT_GE(scrolled, 300);
    EXPECT_EQ(settled, QList<int>());

    // Now the move goes 500 across and 300 up. The pager takes it, and the list must keep its
    // position although the finger also moved vertically.
    drag({800, 500}, {300, 200}, 200);
    clock.advance(500);
    EXPECT_EQ(pager.pageIndex(), 1);
    EXPECT_EQ(list->scrollPosition(), scrolled);
}

TEST_F(Controls, APagerGoesOnlyToPagesItHasAndEndsOnOneWhenATouchIsCancelled) {
    ScrollPane& pager = addPager(makeList());
    // No time passes between the requests, so `pageIndex()` has to give the page being scrolled to
    // for them to add up. They stop at the last page, 2, and complete as a single scroll.
    for (int request = 0; request < 5; ++request)
        pager.scrollToPageIndex(pager.pageIndex() + 1, 0.3);
    clock.advance(500);

    // The pager stands on the page that goes, so it must move to page 1 and report it.
    pager.removeItem(*pager.items().back());
    clock.advance(500);

    stage.pointerDown({500, 300});
    stage.pointerMove({600, 300});
    // The cancel comes with the pager dragged 100 pixels off page 1. It has to return there by
    // itself, as no release will follow.
    stage.cancelPointers();
    clock.advance(500);
    EXPECT_EQ(settled, (QList{2, 1, 1}));
    EXPECT_EQ(pager.scrollPosition(), 1000);
}

TEST_F(Controls, TilesFillAsManyCentredColumnsAsFit) {
    const ScrollLayout::Items tiles{std::make_shared<GpuQuad>(400, 100), std::make_shared<GpuQuad>(400, 100),
                                    std::make_shared<GpuQuad>(400, 100)};
    // The margins leave 940 of the width. Two tiles and a gap take 400 + 20 + 400 = 820, and a
    // third would not fit. Half of the 120 left over plus the margin of 30 puts the first column
    // at 90 and the second at 510. The second row starts at 100 + 30 = 130, so the height is 130 +
    // 100 + 10 = 240.
    EXPECT_EQ(RowTilesLayout(20, 30, {30, 0, 30, 10}).arrange(tiles, {1000, 600}), 240);
    EXPECT_EQ(tiles[1]->position(), QPointF(510, 0));
    EXPECT_EQ(tiles[2]->position(), QPointF(90, 130));
}

TEST_F(Controls, DotsSelectTheTappedPageOrStepTowardsATapBesideThem) {
    const GpuTexture dot = GpuTexture::fromColor(40, 40, 0xFF000000);
    auto& dots = display.root().emplace<PageDots>(5, dot, dot, 10);
    dots.setSize(1000, 100);
    dots.change.add(this, [this](int page) { settled << page; });

    // Five dots of 40 with gaps of 10 take 240 and start at 380. The tap at 550 hits the dot with
    // index 3, and the one at 900 lies beside the dots and steps on to 4. The second at 900 finds
    // no further page and reports nothing. The tap at 100 steps back to 3, and the one at 400 hits
    // dot 0.
    for (const double x : {550, 900, 900, 100, 400})
        tap({x, 50});
    EXPECT_EQ(settled, (QList{3, 4, 3, 0}));
}

} // namespace
} // namespace dorplet
