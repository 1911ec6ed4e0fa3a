/*
 * Takes photos through the camera overlay and checks the saved files, the way back to the activity
 * and the layout on different screens. A Photographing journey pages to the end of an activity,
 * where the photo button is, and a picture file takes the place of the camera. Hits follow one
 * another quickly on purpose, as much of what is tested is that taps during a transition do no
 * harm.
 */
#include "model/ActivityModel.h"
#include "model/ResolutionModel.h"
#include "model/ids/GfxId.h"
#include "model/ids/SecId.h"
#include "platform/display/TimelineClip.h"
#include "support/Journey.h"
#include "support/TestCard.h"
#include "view/camera/ActivityCam.h"
#include "view/camera/NativeCamera.h"
#include "view/camera/SaveConfirmation.h"

namespace dorplet {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr auto TAKE_PHOTO = "SPR_btn_green_big";
constexpr auto CLOSE = "SPR_btn_close";
constexpr auto SAVE = "btn_yes";
constexpr auto CANCEL = "btn_no";

// The picture is written once and shared by the tests. The folder is declared first because the
// path's initialiser writes into it, and it lasts until the program ends.
QString cardFile() {
    static const QTemporaryDir folder;
    static const QString path = writePicture(File(folder.filePath("card.png")), testCard({1280, 720}));
    return path;
}

/// A journey that begins on the last page of an activity.
class Photographing : public Journey {
public:
    explicit Photographing(const Setup& firstSetup = {.camera = cardFile()}) : Journey(firstSetup) {
        toMainScreen();
        jumpToActivity(get<ActivityModel>().getAllActivities().front()->id());
        // Pages on until the photo button appears. The limit of 20 keeps an activity without that
        // button from looping for ever.
        for (int page = 0; page < 20 && !findImage(GfxId::LAST_PHOTO); ++page) {
            tap(GfxId::STEPBUT_RIGHT);
            wait(1);
        }
    }

    void openCamera(double seconds = 2) {
        tap(GfxId::LAST_PHOTO);
        wait(seconds);
    }

    // Looks among the camera's own controls first and then in the save confirmation, so callers
    // need not know which of the two holds a name.
    DisplayObject& control(const QString& name) {
        DisplayObject* const clip = view<ActivityCam>().getChildByName(name);
        return clip ? *clip : static_cast<TimelineClip&>(view<SaveConfirmation>().getChildAt(0)).child(name);
    }

    void hit(const QString& name, int times = 1) {
        // The hits are 0.05 seconds apart, so the later ones fall into the transition that the
        // first has started.
        while (times-- > 0) {
            tap(control(name));
            wait(0.05);
        }
    }

    bool isCameraOpen() { return NavState(state()).lastSegment() == "camera"; }
    bool isCameraHeld() { return view<NativeCamera>().hasPicture(); }
    std::vector<File> photos() { return storage("data/activity-photos").getDirectoryListing(); }
};

TEST(CameraJourney, TakesCancelsAndSavesAPhotoThatHasItsThumbnailAfterARestart) {
    Photographing app;
    // After 1.2 seconds the overlay is still arriving and the button must be hidden; half a second
    // later it can be used.
    app.openCamera(1.2);
    EXPECT_FALSE(app.control(TAKE_PHOTO).isShown());
    app.wait(0.5);
    app.hit(TAKE_PHOTO, 3);
    EXPECT_THAT(app.texts(), IsSupersetOf({"Save", "Cancel"}));
    app.hit(CANCEL, 3);
    EXPECT_THAT(app.texts(), Not(Contains("Save")));
    EXPECT_THAT(app.photos(), IsEmpty());

    app.hit(TAKE_PHOTO);
    app.hit(SAVE, 4);
    EXPECT_THAT(app.texts(), Contains("Photo saved"));
    // The four hits have already taken 0.2 seconds, so the message stays for about 1.5 seconds
    // from the first of them.
    EXPECT_NEAR(app.waitFor(app.activityState()), 1.3, 0.05);
    app.wait(0.5);
    EXPECT_FALSE(app.isCameraHeld() || app.view<ActivityCam>().visible());
    EXPECT_THAT(app.problems(), IsEmpty());

    const File photoFile = app.storage("data/activity-photos/00001.jpg");
    EXPECT_THAT(app.photos(), ElementsAre(photoFile));
    const QImage photo(photoFile.nativePath());
    // The 1280 x 720 card is cropped to the 3:2 shape of the picture: 920 / 613 is about 1.5.
    EXPECT_EQ(photo.size(), QSize(920, 613));
    EXPECT_TRUE(showsTestCard(photo));

    const File thumbFile = app.storage("data/activity-thumbs/00001.jpg");
    // Saving writes just the photo; its thumbnail is made at the next start.
    EXPECT_FALSE(thumbFile.exists());
    app.restart();
    const QImage thumb(thumbFile.nativePath());
    ASSERT_EQ(thumb.size(), QSize(1196, 796));
    EXPECT_TRUE(showsTestCard(thumb));
    // One point near each edge, outside the photo itself: 40 from the left and right, about 22
    // from the top and bottom.
    for (const QPoint onTheMount : {QPoint(40, 130), QPoint(1156, 130), QPoint(600, 22), QPoint(600, 775)})
        EXPECT_TRUE(isAbout(thumb.pixel(onTheMount), 0x5AA9F0));
}

TEST(CameraJourney, AFailedSaveGoesBackToTheLivePicture) {
    Photographing app;
    app.openCamera();
    app.hit(TAKE_PHOTO);
    {
        // Makes writes fail while it is in scope. The block ends before the second attempt, which
        // must succeed and still receive the first number.
        const WriteInterceptor full([](const File&) { throw IoError("No space left"); });
        app.hit(SAVE);
    }
    EXPECT_THAT(app.texts(), Not(Contains("Photo saved")));
    EXPECT_EQ(app.problems().size(), 1);
    app.wait(3);

    app.hit(TAKE_PHOTO);
    app.hit(SAVE);
    EXPECT_THAT(app.photos(), ElementsAre(app.storage("data/activity-photos/00001.jpg")));
}

TEST(CameraJourney, LeavingDuringTheSavedMessageClosesNoLaterOverlay) {
    Photographing app;
    const std::vector<Callback> roadsOut{[&] { app.hit(CLOSE, 3); }, [&] { app.pressBack(); }};
    for (const Callback& leave : roadsOut) {
        // Both times are shorter than the saved message lasts, so its pending close would strike
        // the reopened camera if leaving did not cancel it. Two ways out with two times each make
        // the four photos counted below.
        for (const double away : {0.1, 0.6}) {
            app.jumpTo(SecId::CAMERA);
            app.hit(TAKE_PHOTO);
            app.hit(SAVE);
            leave();
            app.wait(away);
            EXPECT_EQ(app.state(), app.activityState());

            app.jumpTo(SecId::CAMERA);
            EXPECT_TRUE(app.isCameraOpen() && app.isCameraHeld() && app.control(TAKE_PHOTO).isShown());
            EXPECT_THAT(app.texts(), Not(Contains("Photo saved")));
        }
    }
    EXPECT_EQ(app.photos().size(), 4u);
}

TEST(CameraJourney, TapsReachNothingWhileItComesAndGoes) {
    Photographing app;
    // Noted before the camera covers the button, so that the taps hit the place where it lies
    // beneath.
    const QPointF beneath = app.centreOf(app.image(GfxId::LAST_FIND));
    app.openCamera(0);
    app.tap(beneath);
    app.wait(2);
    ASSERT_TRUE(app.isCameraOpen());

    app.hit(TAKE_PHOTO);
    app.hit(CLOSE);
    // The confirmation is already being left, so this late tap must save nothing. Losing the focus
    // on the way out must not keep the camera held either.
    app.hit(SAVE);
    app.tap(beneath);
    app.setFocus(false);
    app.wait(5);
    app.setFocus(true);
    app.wait(2);
    EXPECT_EQ(app.state(), app.activityState());
    EXPECT_FALSE(app.isCameraHeld());
    EXPECT_THAT(app.photos(), IsEmpty());
}

TEST(CameraJourney, WithoutACameraThereIsOnlyTheWayOut) {
    // The second is found wanting only after it has been opened.
    for (const auto& [camera, screen] :
         {std::pair<QString, QSize>("none", QSize(1024, 768)), {__FILE__, QSize(1600, 720)}}) {
        Photographing app({.screen = screen, .camera = camera});
        app.openCamera();
        app.screenshot(QString("camera-none-%1").arg(screen.width()));
        EXPECT_THAT(app.problems(), Contains("Device doesn't have a camera."));
        EXPECT_TRUE(app.control("SPR_camera_border").width() > 900 && !app.control(TAKE_PHOTO).isShown());
        app.hit(CLOSE);
        EXPECT_EQ(app.state(), app.activityState());
    }
}

TEST(CameraJourney, FitsEveryScreenAndLanguage) {
    struct Case {
        QSize screen;
        QString language;
        double pictureWidth;
        QString label;
        double labelSize;
    };
    for (const auto& [screen, language, pictureWidth, label, labelSize] :
         {Case{{1024, 768}, "ko-KR", 1600, "사진 찍기", 68}, Case{{960, 640}, "en-GB", 1600, "take pic", 80},
          Case{{1280, 720}, "de", 1280, "Foto machen", 44}, Case{{1600, 720}, "fr", 960, "prendre une photo", 46}}) {
        SCOPED_TRACE(language.toStdString());
        // The width serves as the seed, so each case runs with a different one.
        Photographing app(
            {.screen = screen, .language = language, .camera = cardFile(), .seed = quint32(screen.width())});
        app.openCamera();
        EXPECT_EQ(app.view<NativeCamera>().video_width(), pictureWidth);
        const ClassicTextField& field = static_cast<TimelineClip&>(app.control(TAKE_PHOTO)).textField();
        EXPECT_EQ(field.shownLines().join(' ').simplified(), label);
        EXPECT_EQ(field.defaultTextFormat().size, labelSize);

        const QRectF visibleArea = app.get<ResolutionModel>().actualArea();
        // Includes the buttons of the save confirmation, which have their places before it is
        // shown.
        for (const char* name : {TAKE_PHOTO, CLOSE, SAVE, CANCEL, "SPR_dorplet_logo"})
            EXPECT_TRUE(visibleArea.contains(app.control(name).boundsIn(nullptr))) << name;

        // Closing follows 0.3 seconds after saving, while the message is still up, and the photo
        // must be kept all the same.
        for (const char* name : {TAKE_PHOTO, SAVE, CLOSE}) {
            app.screenshot(QString("camera-%1-before-%2").arg(language, name));
            app.hit(name);
            app.wait(0.3);
        }
        EXPECT_EQ(app.photos().size(), 1u);
    }
}

} // namespace
} // namespace dorplet
