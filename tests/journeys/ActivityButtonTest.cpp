/*
 * Places real buttons, with the application's own pictures and texts, in a running app and checks
 * how the label is fitted and how the button reacts to taps. The label is read as the button's
 * second child, at index 1.
 */
#include "view/maker/ActivityButton.h"

#include "framework/assets/TextAssets.h"
#include "framework/assets/TextureAssets.h"
#include "model/ids/GfxId.h"
#include "model/ids/LocId.h"
#include "support/Journey.h"

#include <gtest/gtest.h>

namespace dorplet {
namespace {

class ActivityButtonTest : public testing::Test {
protected:
    /// On a picture of 340 x 230, which leaves the label a room 250 wide.
    ActivityButton& addButton(const char* labelId) {
        // The display root owns the button, so references from earlier calls stay valid when
        // another is added.
        return app.get<GpuDisplay>().root().emplace<ActivityButton>(app.get<TextureAssets>(), app.get<TextAssets>(),
                                                                    GfxId::MAKER_DURATION_BTN_NEXT_BG, labelId,
                                                                    0xFFFFFF, 20, 9);
    }

    Journey app;
};

TEST_F(ActivityButtonTest, ShrinksOnlyALabelThatIsTooWideAndKeepsItOnTheSameLine) {
    const DisplayObject& fitting = addButton(LocId::BTN_OK).getChildAt(1);
    EXPECT_EQ(fitting.scaleX(), 1);
    EXPECT_EQ(fitting.position(), QPointF(20, 9));

    // The long label is scaled down to the 250 available instead of being wrapped. Both buttons
    // lie at the same place, so the centres of their labels can be compared directly.
    const auto& shrunk = dynamic_cast<GpuTextField&>(addButton(LocId::NAV_BTN_MENU_ACTIVITIES).getChildAt(1));
    EXPECT_NEAR(shrunk.width(), 250, 0.01);
    EXPECT_NEAR(shrunk.bounds().center().y(), fitting.bounds().center().y(), 0.01);
    EXPECT_EQ(shrunk.shownLines(), QStringList{"See all activities"});
}

TEST_F(ActivityButtonTest, IsGreyAndDeafWhileDisabled) {
    app.toMainScreen();
    ActivityButton& button = addButton(LocId::BTN_OK);
    int clicks = 0;
    button.onClick.add(&app, [&] { ++clicks; });

    button.setEnabled(false);
    app.tap(button);
    EXPECT_TRUE(button.desaturated());
    button.setEnabled(true);
    // Enabling twice must not connect the tap twice, or the single tap after it would count as two
    // clicks. The tap made while disabled adds nothing.
    button.setEnabled(true);
    app.tap(button);
    EXPECT_FALSE(button.desaturated());
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace dorplet
