/*
 * Drives the whole app through the activity browser and the activity pages, from picking a tile to
 * paging, enlarging pictures, filtering and going back. The tests act on a Browsing journey, which
 * starts with the browser open; its helpers tap and drag on the stage, then read the outcome from
 * the views, the models and the stored analytics. Time advances through explicit waits, so a check
 * means little unless the wait before it covers the transition concerned. Some tests serve a
 * catalogue of their own from a temporary folder, which has to be written before the app is
 * constructed. The pages of an activity with steps are its introduction, the things needed (step
 * 0), steps 1 to numSteps() - 1 and a last page, numSteps() + 2 together.
 */
#include "support/Journey.h"

#include "framework/assets/TextureAssets.h"
#include "model/ActivityModel.h"
#include "model/ResolutionModel.h"
#include "model/ids/GfxId.h"
#include "model/ids/SecId.h"
#include "model/ids/SndId.h"
#include "platform/controls/ScrollPane.h"
#include "platform/display/GpuDisplay.h"
#include "platform/display/GpuFrameClip.h"
#include "platform/display/GpuTextField.h"
#include "signals/SignalModal.h"
#include "view/activities/ActivityItemView.h"
#include "view/activities/AllActivities.h"
#include "view/activities/PickerRenderer.h"
#include "view/maker/activity/BulletList.h"
#include "view/maker/activity/MakerActivity.h"
#include "view/maker/activity/MakerActivityTabButton.h"
#include "view/photo/PhotoFullscreen.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace dorplet {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// The wildcard stands for whichever activity is open, so waitFor and contains can match without
// knowing its id.
const QString ANY_ACTIVITY = SecId::MAKER_ACTIVITY("*");

/// A catalogue for the sample service to serve from the folder.
void writeCatalogue(const QTemporaryDir& folder, const QJsonArray& activities) {
    // QFile flushes and closes when it goes out of scope, so the catalogue is complete on disk
    // once this returns and the app may then be started on the folder.
    QFile document(QDir(folder.path()).filePath("catalogue.json"));
    EXPECT_TRUE(document.open(QIODevice::WriteOnly));
    document.write(QJsonDocument({{"timestamp", 1}, {"activities", activities}}).toJson());
}

/// A journey that begins in the browser.
class Browsing : public Journey {
public:
    // Leaves the app in the browser, so a test can call tile(), pick() or open() straight away.
    // The setup goes to Journey unchanged.
    explicit Browsing(const Setup& firstSetup = {}) : Journey(firstSetup) {
        toMainScreen();
        jumpTo(SecId::ALL_ACTIVITIES);
    }

    // The index follows the order of findAll, the same order tileIds() uses, so tileIds()[i] names
    // the activity behind tile(i).
    ActivityItemView& tile(int index) { return *findAll<ActivityItemView>().at(index); }

    QStringList tileIds() {
        QStringList ids;
        for (const ActivityItemView* tile : findAll<ActivityItemView>())
            ids << tile->id();
        return ids;
    }

    // Needs the browser to be showing. The state changes before the page has settled, so two more
    // seconds pass before anything is read; callers expect the busy animation to be gone by then.
    // The result comes from the model's selection and not from the tile, which lets a test compare
    // the two. The object belongs to the model, and opening the same activity again yields the
    // same address.
    const IActivity& open(int index) {
        tap(tile(index));
        waitFor(ANY_ACTIVITY);
        wait(2);
        return *get<ActivityModel>().getSelectedActivity();
    }

    void tapAndWait(const char* textureId, double seconds = 0.5) {
        tap(textureId);
        wait(seconds);
    }

    void seeAll() {
        tap(GfxId::BTN_SEE_ALL);
        waitFor(SecId::ALL_ACTIVITIES);
    }

    void swipeToNextPage() {
        // Goes 600 units left and just 20 down, so the movement is plainly horizontal without
        // being perfectly straight.
        drag({1300, 600}, {700, 620});
        wait(0.5);
    }

    // Picker 0 chooses the place and picker 1 the length. The rows are collected after the tap on
    // the picker, so that those of its opened list are among them. A label that matches no row
    // taps nothing, and the list then stays open.
    void pick(int picker, const QString& label) {
        tap(*findAll<PickerRenderer>().at(picker));
        for (const ItemRenderer* row : findAll<ItemRenderer>()) {
            // Rows without a valid value are passed over before their label is asked for.
            if (row->value.isValid() && row->label() == label)
                tap(*row);
        }
    }

    // The leftmost tab names the current page, as "Step 2" or the activity's title. The minimum of
    // an empty range is undefined, so an activity's tabs must exist when this is called.
    QString tabTitle() { return std::ranges::min(findAll<MakerActivityTabButton>(), {}, &DisplayObject::x)->label(); }

    // An image can be on the stage while its texture holds no pixels, either because its group is
    // unloaded or because its file is missing. Finding the image is therefore not enough.
    bool showsPicture(const QString& id) {
        const GpuImage* found = findImage(qPrintable(id));
        return found && found->texture().hasPixels();
    }

    bool isBusyShown() { return get<GpuDisplay>().classicOverlay().getChildByName("busy_anim"); }

    /// Every text that shows, whole: a field leaves out the lines it has no room for.
    void expectNothingCutOff() {
        // Wrapping turns spaces into line ends, so both sides are compared without white space:
        // "Fold it" and "Fold" + "it" both become "Foldit".
        const auto letters = [](const QString& text) { return text.simplified().remove(' '); };
        for (const GpuTextField* field : findAll<GpuTextField>()) {
            // Fields outside the screen are not judged, since a neighbouring page or a
            // scrolled-away row need not be laid out for reading.
            if (!isOnScreen(*field))
                continue;
            EXPECT_EQ(letters(field->shownLines().join("")), letters(field->text()));
            // Climbs from the field to the root, because a bullet list may be several parents
            // away. The right edge is measured in the list's own coordinates. The height is left
            // unchecked, as a list may be longer than its box and scroll.
            for (const DisplayObject* outer = field->parent(); outer; outer = outer->parent()) {
                if (dynamic_cast<const BulletList*>(outer)) {
                    EXPECT_LE(field->boundsIn(outer).right(), outer->width()) << qPrintable(field->text());
                }
            }
        }
    }
};

TEST(Activity, IsOpenedFromTheBrowserPagedToTheEndAndLeftAgain) {
    Browsing app;
    // Kept from before the first opening, so that the return to the browser can be checked for the
    // same tiles in the same order.
    const QStringList catalogue = app.tileIds();
    app.drag({900, 1100}, {900, 900}, 1);
    // Gives a tile tapped by mistake enough time to open its activity. The check after it is an
    // ASSERT because open() can do nothing useful outside the browser.
    app.wait(3);
    ASSERT_EQ(app.state(), SecId::ALL_ACTIVITIES) << "scrolling taps no tile";

    const IActivity& activity = app.open(3);
    EXPECT_EQ(app.state(), SecId::MAKER_ACTIVITY(catalogue[3]));
    EXPECT_FALSE(app.isBusyShown());
    EXPECT_THAT(app.texts(), IsSupersetOf({activity.title(), activity.introduction()->copy()}));
    app.tapAndWait(GfxId::BORDER_ACT_PIC);
    EXPECT_EQ(app.state(), SecId::MAKER_ACTIVITY(activity.id())) << "the intro's picture does not open";

    app.swipeToNextPage();
    EXPECT_EQ(app.tabTitle(), "You will need");
    EXPECT_THAT(app.texts(), IsSupersetOf(activity.requirements()));

    // Moves from the things needed to step 1, whose picture the next tap enlarges. The viewer
    // shows the step's image(), while the page itself shows the smaller thumb().
    app.tapAndWait(GfxId::STEPBUT_RIGHT);
    app.tapAndWait(GfxId::BORDER_ACT_PIC, 1.5);
    EXPECT_TRUE(app.showsPicture(activity.getStep(1).image()));
    app.tapAndWait(GfxId::PHOTO_BTN_CLOSE_NEW);
    EXPECT_FALSE(app.view<PhotoFullscreen>().isShown());

    // The tab replaces the step's text with the learning points. The title tab then leads back to
    // the same step, which is where the loop below has to start.
    app.tapAndWait(GfxId::TAB_WHY_OFF);
    EXPECT_THAT(app.texts(), Contains(activity.learning().first()));
    EXPECT_THAT(app.texts(), Not(Contains(activity.getStep(1).copy())));
    app.tapAndWait(GfxId::TAB_TITLE_OFF);

    // Each turn checks the current step and swipes on. With numSteps() at 5 it visits steps 1 to
    // 4, and the fourth swipe lands on the last page.
    for (int step = 1; step < activity.numSteps(); ++step) {
        EXPECT_EQ(app.tabTitle(), QString("Step %1").arg(step));
        EXPECT_THAT(app.texts(), Contains(activity.getStep(step).copy()));
        EXPECT_TRUE(app.showsPicture(activity.getStep(step).thumb()));
        app.swipeToNextPage();
    }
    EXPECT_TRUE(app.get<ActivityModel>().is_last_step_active);

    // Shows that the icon has really lost its pixels. Without this, finding the picture after the
    // return would not prove that the group was loaded again.
    const GpuTexture icon = app.get<TextureAssets>().getTexture(activity.icon());
    ASSERT_FALSE(icon.hasPixels()) << "the browser's group is unloaded by now";
    app.tap(GfxId::LAST_FIND);
    app.waitFor(SecId::ALL_ACTIVITIES);
    EXPECT_EQ(app.tileIds(), catalogue);
    EXPECT_TRUE(app.showsPicture(activity.icon()));

    // A different activity opened after one was finished must begin at its introduction, with the
    // last-step flag cleared.
    app.open(2);
    EXPECT_EQ(app.tabTitle(), app.get<ActivityModel>().getActivity(catalogue[2])->title());
    EXPECT_FALSE(app.get<ActivityModel>().is_last_step_active);
    EXPECT_THAT(app.problems(), IsEmpty());
}

TEST(Activity, ArrowsWrapRoundAndOnlyAChildWhoStaysOnTheLastPageIsCheered) {
    Browsing app;
    const IActivity& activity = app.open(0);
    // Counts the cheers of the time just waited. Taking the sounds also empties the record, so a
    // cheer already counted does not turn up in the next call.
    const auto cheers = [&](double seconds) {
        app.wait(seconds);
        return app.takeSounds().count(SndId::ACTIVITY_COMPLETE);
    };
    // Starts from the first page and taps numSteps() + 1 times: with 5 steps that is 6 taps, from
    // page 0 to page 6, the last. The taps are 0.05 seconds apart, much faster than a page
    // settles, so none of them may be lost. The closing wait is short enough that the cheer is
    // still to come.
    const auto hammerToLastPage = [&] {
        for (int page = 0; page <= activity.numSteps(); ++page)
            app.tapAndWait(GfxId::STEPBUT_RIGHT, 0.05);
        app.wait(0.4);
    };

    // The arrow animates on a freshly opened activity and stops once the child has used either
    // arrow, here the left one.
    const auto& rightArrow = dynamic_cast<GpuFrameClip&>(app.image(GfxId::STEPBUT_RIGHT));
    EXPECT_TRUE(rightArrow.isPlaying());
    app.tapAndWait(GfxId::STEPBUT_LEFT);
    EXPECT_FALSE(rightArrow.isPlaying());
    EXPECT_EQ(app.tabTitle(), activity.title());

    hammerToLastPage();
    EXPECT_EQ(cheers(3), 1);

    // Wraps from the last page to the first, which is where hammerToLastPage has to begin.
    app.tapAndWait(GfxId::STEPBUT_RIGHT);
    hammerToLastPage();
    // Opening a modal before the cheer is due must cancel it, although the last page is still the
    // current one.
    app.get<SignalModal>().dispatch();
    EXPECT_EQ(cheers(3), 0) << "help";

    // Three ways off the last page: on to the first page, to another tab, and out of the activity.
    // Each is taken while the cheer is pending, and the activity is opened afresh each time so
    // that the page count starts at the first page.
    for (const char* control : {GfxId::STEPBUT_RIGHT, GfxId::TAB_WHY_OFF, GfxId::BTN_BACK}) {
        app.jumpTo(SecId::ALL_ACTIVITIES);
        app.open(0);
        hammerToLastPage();
        app.tap(control);
        EXPECT_EQ(cheers(3), 0) << control;
    }
}

TEST(Browser, FiltersByPlaceAndLengthStartingFromAnywhere) {
    Browsing app;
    // Asks the model for the same filter directly, which gives the expected tiles without naming
    // any activity of the sample catalogue.
    const auto idsOf = [&](const char* location, int minutes) {
        QStringList ids;
        for (const IActivity* activity : app.get<ActivityModel>().getActivitiesByValues(location, minutes))
            ids << activity->id();
        return ids;
    };

    app.pick(1, "20 min");
    EXPECT_EQ(app.tileIds(), idsOf("anywhere", 20));
    // Makes sure that the two places give different lists for this length; otherwise the check
    // above would pass with the wrong starting place.
    EXPECT_NE(app.tileIds(), idsOf("both", 20));
    app.pick(0, "Outdoor");
    EXPECT_EQ(app.tileIds(), idsOf("outdoor", 20));

    // A visit to an activity must leave both filters and their labels as they were chosen.
    app.open(0);
    app.seeAll();
    EXPECT_EQ(app.tileIds(), idsOf("outdoor", 20));
    EXPECT_THAT(app.texts(), IsSupersetOf({"Outdoor", "20 min"}));
    EXPECT_THAT(app.texts(), Not(Contains("Indoor"))) << "the list has closed";
}

TEST(Browser, ShowsOneTileForEachIdThatOpensTheFirstEntryOfIt) {
    QTemporaryDir folder;
    const auto entry = [](const char* id, const char* title, const char* location) {
        return QJsonObject{{"id", id}, {"title", title}, {"duration", 10}, {"location", QJsonArray{location}}};
    };
    // The order matters: the entry that comes first keeps the id "twin", and the later one is
    // skipped with a single reported problem.
    writeCatalogue(folder, {entry("twin", "First twin", "indoor"), entry("other", "Other", "outdoor"),
                            entry("twin", "Second twin", "indoor")});
    Browsing app({.catalogue = folder.path()});
    EXPECT_EQ(app.tileIds(), (QStringList{"twin", "other"}));
    EXPECT_THAT(app.texts(), Not(Contains("Second twin")));
    EXPECT_EQ(app.problems().filter("Skipping catalogue entry").size(), 1);

    app.open(0);
    EXPECT_EQ(app.tabTitle(), "First twin");
    // The generator is a second road to an activity, and it too must arrive at the first entry for
    // the id.
    app.jumpTo(SecId::MAKER_GENERATOR);
    app.waitOutIntro();
    app.tap(GfxId::MAKER_GENERATOR_BTN_MAKE);
    app.waitFor(ANY_ACTIVITY);
    app.wait(2);
    EXPECT_EQ(app.tabTitle(), "First twin");
}

TEST(Activity, WithTextsOfAnyLengthOpensAtOnceAndShowsWhatItsBoxesHold) {
    QTemporaryDir folder;
    QJsonArray endless;
    // Each item is 5 x 10,000 = 50,000 letters long, so a list of 50 holds 2.5 million. The same
    // array serves as requirements and as learning points.
    for (int item = 0; item < 50; ++item)
        endless << QString("glue ").repeated(10'000);
    // One word of a million letters offers no place to break a line, which puts more strain on
    // fitting than a long sentence does.
    const QString word(1'000'000, 'm');
    writeCatalogue(folder,
                   {QJsonObject{{"id", "word"}, {"title", "Word"}, {"introduction", QJsonObject{{"copy", word}}}},
                    QJsonObject{{"id", "title"},
                                {"title", QString("Title ").repeated(20'000)},
                                {"video", QJsonObject{{"id", "film"},
                                                      {"title", QString(100'000, 'v')},
                                                      {"src", "http://127.0.0.1:1/film.mp4"}}}},
                    QJsonObject{{"id", "list"},
                                {"title", "List"},
                                {"requirements", endless},
                                {"learning", endless},
                                {"steps", QJsonArray{QJsonObject(), QJsonObject{{"copy", word}}}}}});
    Browsing app({.catalogue = folder.path()});
    // Letters shrink to a quarter of their size at most; what does not fit then is left out.
    const auto expectLegible = [&](const QString& sight) {
        // Checks the visible fields that have text. The limit is rounded down, so a format of size
        // 50 may shrink to 12.
        for (const GpuTextField* field : app.findAll<GpuTextField>()) {
            if (app.isOnScreen(*field) && !field->text().isEmpty()) {
                EXPECT_GE(field->shownFontSize(), std::floor(field->textFormat().size / 4)) << qPrintable(sight);
            }
        }
        app.screenshot("endless-" + sight);
    };
    expectLegible("browser");

    // Only the activity "list" has requirements and steps. For the other two the swipe leads to a
    // page without them, and "-needs" is then merely the name of the screenshot. Returning with
    // seeAll puts the next tile within reach.
    for (int tile = 0; tile < 3; ++tile) {
        const IActivity& activity = app.open(tile);
        EXPECT_EQ(app.state(), SecId::MAKER_ACTIVITY(activity.id()));
        expectLegible(activity.id());
        app.swipeToNextPage();
        expectLegible(activity.id() + "-needs");
        app.tapAndWait(GfxId::TAB_WHY_OFF);
        expectLegible(activity.id() + "-why");
        app.seeAll();
    }
}

TEST(Browser, ClosesToWhereItCameFromButItsSelectedTileOpensThatActivity) {
    Browsing app;
    const IActivity& activity = app.open(1);
    // Makes the main screen the place the browser was entered from, while the activity remains
    // selected in the model. Closing must go by the former.
    app.jumpTo(SecId::MAIN_SCREEN);
    app.jumpTo(SecId::ALL_ACTIVITIES);
    app.tap(GfxId::PHOTO_BTN_CLOSE_NEW);
    app.waitFor(SecId::MAIN_SCREEN);

    app.jumpTo(SecId::ALL_ACTIVITIES);
    // Compares addresses: tapping the tile that is already selected has to open that very object
    // again, not leave the browser standing.
    EXPECT_EQ(&app.open(1), &activity);
    EXPECT_THAT(app.texts(), Contains(activity.introduction()->copy()));
}

/// The pages whose views reached analytics, in order.
QStringList pageViews(Journey& app) {
    // The file holds one JSON object a line. The piece after the final line end is empty and
    // parses to an empty object, which has no type and so adds no page.
    QStringList pages;
    for (const QByteArray& line : app.storage("analytics.jsonl").read().split('\n')) {
        const QJsonObject hit = QJsonDocument::fromJson(line).object();
        if (hit["type"] == "screenView")
            pages << hit["page"].toString();
    }
    return pages;
}

TEST(Activity, TheBackKeyToAnEarlierActivityShowsAndTracksThatOne) {
    // Analytics are written only when an id is set, and pageViews needs that file.
    Browsing app({.analyticsId = "property"});
    const QStringList catalogue = app.tileIds();
    // Tiles are found by id, so the test does not depend on the order of the sample catalogue.
    // Both ids must be in it, since indexOf would otherwise give -1.
    const IActivity& den = app.open(catalogue.indexOf("cosy-den"));
    app.seeAll();
    app.open(catalogue.indexOf("leaf-crown"));

    // The history now reads cosy-den, browser, leaf-crown. The first press returns to the browser
    // and the second to cosy-den, although leaf-crown was the last tile tapped.
    app.pressBack();
    app.waitFor(SecId::ALL_ACTIVITIES);
    app.pressBack();
    EXPECT_NEAR(app.waitFor(SecId::MAKER_ACTIVITY(den.id())), 1, 0.1) << "behind the spinner while its pictures load";
    app.wait(2);
    // The selection has to follow the history. If it stayed on leaf-crown, the state would name
    // one activity and the page show another.
    EXPECT_EQ(app.get<ActivityModel>().getSelectedActivity(), &den);
    EXPECT_EQ(app.tabTitle(), den.title());
    EXPECT_THAT(app.texts(), Contains(den.introduction()->copy()));
    EXPECT_TRUE(app.showsPicture(den.introduction()->thumb())) << "its pictures are loaded";
    EXPECT_EQ(pageViews(app).last(), SecId::MAKER_ACTIVITY(den.id()));
    EXPECT_FALSE(app.isBusyShown());

    app.tap(GfxId::BTN_BACK);
    app.waitFor(SecId::MAKER_LOCATION);
    // No catalogue has this id, so the request ends in the browser. It is sent to the navigator
    // directly because the state it names is never reached. The earlier selection must survive,
    // and no page view may be recorded for the missing activity.
    app.get<StateNavigator>().request(SecId::MAKER_ACTIVITY("gone"));
    app.waitFor(SecId::ALL_ACTIVITIES);
    EXPECT_EQ(app.get<ActivityModel>().getSelectedActivity(), &den);
    EXPECT_THAT(pageViews(app), Not(Contains(SecId::MAKER_ACTIVITY("gone"))));
}

TEST(Browser, LeavesNothingBehindWhenTheBackKeyInterruptsAnOpening) {
    Browsing app;
    // Gives the browser a known predecessor. An interrupted opening must not enter the history, so
    // one press of Back leads here and not to the browser.
    app.jumpTo(SecId::MAKER_LOCATION);
    // Interrupts at once, halfway, and just before the second for which an opening is held behind
    // the spinner. The four seconds afterwards are long enough for a late load to reveal itself.
    for (const double pause : {0.0, 0.5, 0.99}) {
        app.jumpTo(SecId::ALL_ACTIVITIES);
        app.tap(app.tile(0));
        app.wait(pause);
        app.pressBack();
        app.wait(4);
        EXPECT_EQ(app.state(), SecId::MAKER_LOCATION) << pause;
        EXPECT_FALSE(app.isBusyShown()) << pause;
    }
}

TEST(Activity, AndBrowserEndUpUsableAfterAnyHammering) {
    Browsing app;
    app.open(0);
    const QRectF area = app.get<ResolutionModel>().actualArea();
    // A fixed seed repeats the same actions on each run, so a failing round can be found again by
    // its traced number.
    QRandomGenerator random(7);
    const auto anywhere = [&] { return QPointF(random.bounded(area.width()), random.bounded(area.height())); };

    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        // Even rounds start in the first tile's activity and odd ones in the browser. The tile's
        // id is read wherever the previous round ended, so this relies on the tiles being found
        // even when the browser is not showing.
        app.jumpTo(round % 2 ? SecId::ALL_ACTIVITIES : SecId::MAKER_ACTIVITY(app.tile(0).id()));
        for (int action = 0; action < 12; ++action) {
            // Of ten choices, 0 to 3 are special and 4 to 9 tap at random. Back on the main
            // screen, or "see all" without its button, also turns into a random tap, so no action
            // is wasted.
            const int choice = random.bounded(10);
            if (choice == 0 && app.state() != SecId::MAIN_SCREEN) {
                app.pressBack();
            } else if (choice == 1) {
                app.setFocus(false);
                app.wait(random.bounded(1.0));
                app.setFocus(true);
            } else if (choice == 2) {
                app.drag(anywhere(), anywhere(), 0.1);
            } else if (choice == 3 && app.findImage(GfxId::BTN_SEE_ALL)) {
                app.tap(GfxId::BTN_SEE_ALL);
            } else {
                app.tap(anywhere());
            }
            // Less than 0.7 seconds, so that the next action often falls in the middle of a
            // transition.
            app.wait(random.bounded(0.7));
        }
        // Everything that was started must come to rest before the end state is judged.
        app.wait(10);

        EXPECT_FALSE(app.get<StateNavigator>().isBusy());
        EXPECT_FALSE(app.isBusyShown());
        const NavState state = app.state();
        EXPECT_EQ(app.findImage(GfxId::AA_HEADER_SHADOW) != nullptr, state.contains(SecId::ALL_ACTIVITIES));
        if (state.contains(ANY_ACTIVITY)) {
            // A transition that was cut short would leave the panel off centre, half faded or deaf
            // to taps. Its origin is its middle, so at rest it coincides with the centre of the
            // visible area.
            const GpuSprite& panel = app.view<MakerActivity>().innerArea();
            EXPECT_EQ(panel.localToGlobal({}), area.center());
            EXPECT_EQ(panel.alpha(), 1);
            EXPECT_TRUE(panel.touchable());
            EXPECT_NE(app.tabTitle(), "");
        }
    }
}

struct Device {
    const char* language;
    QSize screen;
    // What the tab says on the page of step 1 in this language, which shows that the translation
    // is in use.
    const char* firstStep;
};

class EveryPage : public testing::TestWithParam<Device> {};

TEST_P(EveryPage, ShowsItsTextsWhole) {
    const auto [language, screen, firstStep] = GetParam();
    Browsing app({.screen = screen, .language = language});
    const auto look = [&](const QString& page) {
        app.expectNothingCutOff();
        app.screenshot(QString("activity-%1-%2-%3").arg(GetParam().language).arg(GetParam().screen.width()).arg(page));
    };

    // The first pass looks at the browser as it opens and then taps the pickers; the second looks
    // at it with their lists open.
    for (int toggle = 0; toggle < 2; ++toggle) {
        look(toggle ? "pickers" : "browser");
        for (const PickerRenderer* selector : app.findAll<PickerRenderer>())
            app.tap(*selector);
    }

    const ActivityList all = app.get<ActivityModel>().getAllActivities();
    // Takes the first activity that has a video, so that the video's texts are checked too. At
    // least one must exist, as the result is dereferenced unchecked. Selecting it in the model
    // replaces tapping its tile.
    const IActivity& activity = **std::ranges::find_if(all, &IActivity::video);
    app.get<ActivityModel>().selectActivity(activity);
    app.jumpTo(SecId::MAKER_ACTIVITY(activity.id()));
    // Covers all pages: with 5 steps they are 0 to 6, and page 2 is step 1. The tap after the last
    // look wraps round to the first page, from where the "why" tab is opened.
    for (int page = 0; page < activity.numSteps() + 2; ++page) {
        look(QString::number(page));
        if (page == 2) {
            EXPECT_EQ(app.tabTitle(), firstStep);
            app.tapAndWait(GfxId::BORDER_ACT_PIC, 1.5);
            look("picture");
            app.tapAndWait(GfxId::PHOTO_BTN_CLOSE_NEW);
        }
        app.tapAndWait(GfxId::STEPBUT_RIGHT);
    }
    app.tapAndWait(GfxId::TAB_WHY_OFF);
    look("why");
    // Wrapping the literal in a QString makes this compare the letters and not two char pointers.
    EXPECT_EQ(app.findImage(GfxId::ACT_EYFS) != nullptr, language == QString("en-GB"));
}

// Test names in GoogleTest may not contain hyphens, so "zh-CHT" becomes "zhCHT".
INSTANTIATE_TEST_SUITE_P(Activity, EveryPage,
                         testing::Values(Device{"en-GB", {2048, 1536}, "Step 1"},
                                         Device{"de", {2400, 1080}, "Schritt 1"}, Device{"ru", {1024, 768}, "Шаг 1"},
                                         Device{"zh-CHT", {1920, 1080}, "第1步"},
                                         Device{"ko-KR", {2400, 1080}, "단계 1"}),
                         [](const auto& test) { return QString(test.param.language).remove('-').toStdString(); });

/// A catalogue of awkward activities, in the order bare, wordy, broken.
class AwkwardCatalogue : public testing::Test {
protected:
    // Writes the pictures while the JSON that refers to them is being built. The images folder has
    // to be made first, because QImage::save does not create folders.
    AwkwardCatalogue() {
        QDir(folder.path()).mkdir("images");
        const auto picture = [this](const QString& id) {
            QImage image(64, 64, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            image.save(folder.filePath("images/" + id + ".png"));
            return QJsonObject{{"id", id}, {"ext", "png"}};
        };
        // The lines are numbered so that the last one, 40, can be looked for after scrolling to
        // the end.
        QJsonArray manyLines;
        for (int line = 1; line <= 40; ++line)
            manyLines << QString("Очень длинная строка, которая не помещается в одну строку, номер %1").arg(line);

        // Markup and entities in a title must show as plain letters.
        const QJsonObject bare{{"id", "bare"}, {"title", "<b>Bare</b> &amp; <br>"}};
        // Capitals in the ids test the lookup of activities and files, while the texts test the
        // boxes: a blank requirement, a word of 60 letters without a break, and Chinese text
        // without spaces. The + appends one more long line to the requirements. Step 0 has just a
        // picture, as it belongs to the page of things needed.
        const QJsonObject wordy{
            {"id", "Wordy"},
            {"title", QString("A very long title ").repeated(7)},
            {"icon", picture("Icon")},
            {"introduction", QJsonObject{{"copy", QString("把紙對摺，然後畫上你最喜歡的動物。").repeated(20)}}},
            {"requirements", QJsonArray{"Glue", " ", QString(60, 'W')} + manyLines.first()},
            {"learning", manyLines},
            {"steps", QJsonArray{QJsonObject{{"thumb", picture("need")}},
                                 QJsonObject{{"copy", QString("Fold it <i>again</i>. ").repeated(60)},
                                             {"image", picture("BigPicture")},
                                             {"thumb", picture("Small")}}}}};
        // The prefixes "lost" and "garbled" mark the pictures that a test later deletes or
        // truncates in the app's storage. They are intact here, so the app can first store them
        // normally.
        const QJsonObject broken{
            {"id", "broken"},
            {"title", "Broken"},
            {"icon", picture("garbled-icon")},
            {"introduction", QJsonObject{{"copy", "Hello"}, {"thumb", picture("lost-thumb")}}},
            {"requirements", manyLines},
            {"steps",
             QJsonArray{QJsonObject{{"thumb", picture("garbled-thumb")}},
                        QJsonObject{{"copy", "Look"}, {"image", picture("lost-big")}, {"thumb", picture("ok")}}}}};

        writeCatalogue(folder, {bare, wordy, broken});
    }

    // Deletes itself with the fixture, which outlives the journey inside the test body.
    QTemporaryDir folder;
};

TEST_F(AwkwardCatalogue, AnActivityWithNothingButATitleHasTwoPagesAndNoMarkup) {
    Browsing app({.catalogue = folder.path()});
    app.screenshot("awkward-browser");
    // None of the three entries gives a duration, so a filter for 30 minutes matches nothing.
    app.pick(1, "30 min");
    EXPECT_THAT(app.texts(), Contains("No Results"));
    app.screenshot("awkward-no-results");
    app.pick(1, "Any");
    EXPECT_THAT(app.texts(), Not(Contains("No Results")));

    app.open(0);
    EXPECT_EQ(app.tabTitle(), "<b>Bare</b> &amp; <br>");
    app.screenshot("awkward-bare");
    // With no steps there is no page of things needed either, so a single swipe leads from the
    // introduction to the last page.
    app.swipeToNextPage();
    EXPECT_TRUE(app.findImage(GfxId::LAST_PHOTO));
    EXPECT_NE(app.tabTitle(), "You will need");
}

TEST_F(AwkwardCatalogue, LongTextsStayInTheirBoxesAndIdsMayHaveCapitals) {
    Browsing app({.catalogue = folder.path()});
    app.expectNothingCutOff();
    const IActivity& activity = app.open(1);
    // Visits the introduction, the things needed and step 1, and stays on step 1 for the checks
    // that follow.
    for (int page = 0; page < 3; ++page) {
        if (page > 0)
            app.swipeToNextPage();
        app.expectNothingCutOff();
        app.screenshot(QString("awkward-wordy-%1").arg(page));
    }
    EXPECT_THAT(app.texts(), Contains(activity.getStep(1).copy()));

    app.tapAndWait(GfxId::BORDER_ACT_PIC, 1.5);
    EXPECT_TRUE(app.showsPicture(activity.getStep(1).image()));
    // Back closes just the viewer; the activity must still be there for the tab tapped next.
    app.pressBack();
    app.wait(0.5);

    app.tapAndWait(GfxId::TAB_WHY_OFF);
    // More flings than the 40 lines need, so that the list surely ends at its bottom. The wait
    // lets it come to rest.
    for (int fling = 0; fling < 25; ++fling)
        app.drag({600, 900}, {600, 400}, 0.1);
    app.wait(3);
    app.screenshot("awkward-why");
    EXPECT_THAT(app.texts(), Contains(activity.learning().last()));
}

TEST_F(AwkwardCatalogue, LostAndGarbledPicturesLeaveTheTextAndAViewerThatCloses) {
    Browsing app({.catalogue = folder.path()});
    app.jumpTo(SecId::MAIN_SCREEN);
    // Works on the app's own copies, not on the folder it was served from. next() has to come
    // first, since fileName() names the entry it has just moved to. Twenty bytes end inside a
    // PNG's header, so such a file exists but cannot be decoded.
    for (QDirIterator stored(app.storage("activities-data").nativePath(), QDirIterator::Subdirectories);
         stored.hasNext();) {
        QFile file(stored.next());
        if (stored.fileName().startsWith("lost"))
            file.remove();
        else if (stored.fileName().startsWith("garbled"))
            file.resize(20);
    }
    // Offline, so that what was lost is not fetched again.
    app.stopService();
    // Starts again from storage, so that pictures already in memory cannot hide the damage.
    app.restart();
    app.toMainScreen();
    app.jumpTo(SecId::ALL_ACTIVITIES);

    const IActivity& activity = app.open(2);
    EXPECT_THAT(app.texts(), Contains("Hello"));
    // A page whose picture is missing leaves out the frame as well; the next page does the same
    // for a garbled one.
    EXPECT_FALSE(app.findImage(GfxId::BORDER_ACT_PIC));

    app.swipeToNextPage();
    EXPECT_FALSE(app.findImage(GfxId::BORDER_ACT_PIC));
    for (int fling = 0; fling < 25; ++fling)
        app.drag({900, 900}, {900, 400}, 0.1);
    app.wait(3);
    EXPECT_THAT(app.texts(), Contains(activity.requirements().last()));
    app.screenshot("awkward-list");

    // The small picture of step 1 is intact but its large one is gone. The frame can therefore be
    // tapped, and the viewer must open without a picture and still close.
    app.swipeToNextPage();
    app.tapAndWait(GfxId::BORDER_ACT_PIC, 1.5);
    app.screenshot("awkward-viewer");
    EXPECT_TRUE(app.view<PhotoFullscreen>().isShown());
    app.tapAndWait(GfxId::PHOTO_BTN_CLOSE_NEW);
    EXPECT_EQ(app.state(), SecId::MAKER_ACTIVITY("broken"));
}

} // namespace
} // namespace dorplet
