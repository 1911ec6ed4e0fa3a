/*
 * Tests how photos are numbered, saved, given thumbnails, removed and copied to the camera roll,
 * on real files in a sandbox. The fixture records the newest id of each update and the critical
 * log messages, while start() builds the service over whatever files a test has put there.
 * Thumbnails come with time, so tests move the clock on before they look for them.
 */
#include "service/PhotoService.h"

#include "framework/logging/Log.h"
#include "platform/display/TimelineClip.h"
#include "signals/service/PhotoServiceOnPhotoDelete.h"
#include "signals/service/PhotoServiceOnUpdate.h"
#include "support/Sandbox.h"
#include "support/TestCard.h"

namespace dorplet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Photos : public testing::Test, public Trackable {
protected:
    Photos() {
        updated.add(this, [this](const QStringList& ids) { announced << ids.last(); });
        log.onMessage.add(this, [this](LogLevel level, const QString& message) {
            if (level == LogLevel::Critical)
                criticals.push_back(message.toStdString());
        });
    }

    // emplace destroys a service that is already there and builds a new one over the same files,
    // which amounts to a relaunch.
    void start(double scaleFactor = 0.25) {
        service.emplace(updated, deleted);
        service->init(sandbox.storage(), {920, 613}, scaleFactor, {1196, 796.9},
                      std::make_shared<TimelineClip>("ThumbBorderFC"), std::make_shared<TimelineClip>("ThumbMaskFC"));
    }

    File photo(const QString& name) const { return sandbox.storage("activity-photos/" + name); }
    File thumb(const QString& name) const { return sandbox.storage("activity-thumbs/" + name); }
    void put(const QString& name) const { writePicture(photo(name), card, "JPEG"); }

    Sandbox sandbox;
    PhotoServiceOnUpdate updated;
    PhotoServiceOnPhotoDelete deleted;
    std::optional<PhotoService> service;
    QStringList announced;
    std::vector<std::string> criticals;
    const QImage card = testCard({160, 120});
};

// Only names of at least five digits with exactly ".jpg" count, so 99999 is the highest and the
// next id is 100000. 7.jpg, the PNG and the name with a suffix after ".jpg" are passed over.
TEST_F(Photos, NumbersGoOnFromTheHighestAndLeaveOtherFilesAlone) {
    for (const char* name : {"00001.jpg", "99999.jpg", "7.jpg", "200000.png", "300000.jpg.Ab12Cd", "notes"})
        put(name);
    start();
    service->save(card);
    // Takes the next number behind the service's back; the save has to skip to 100002 and not
    // write over it.
    photo("100001.jpg").write("arrived meanwhile");
    service->save(card);
    EXPECT_THAT(announced, ElementsAre("100000", "100002"));
    EXPECT_EQ(photo("100001.jpg").read(), "arrived meanwhile");
    EXPECT_EQ(service->thumbs().size(), 2u);

    start();
    EXPECT_THAT(service->ids(), ElementsAre("00001", "99999", "100000", "100001", "100002"));
    // The six files put there first and 100000 to 100002 make nine: nothing was deleted or
    // renamed.
    EXPECT_EQ(photo("").getDirectoryListing().size(), 9u);
}

TEST_F(Photos, AFullDiskIsLoggedAndAnnouncesNothing) {
    {
        // Makes writes throw for as long as it lives; the block ends before the second save, which
        // has to succeed.
        const WriteInterceptor full([](const File&) { throw IoError("No space left"); });
        start();
        criticals.clear();
        service->save(card);
    }
    EXPECT_THAT(criticals, ElementsAre(HasSubstr("No space left")));
    EXPECT_TRUE(announced.isEmpty() && service->ids().isEmpty());

    // Runs during the announcement, so the photo must by then be on disk in full size. Its id is
    // still 00001, as the failed save used up no number.
    updated.add(this, [this] { EXPECT_EQ(QImage(photo("00001.jpg").nativePath()).size(), QSize(920, 613)); });
    service->save(card);
    EXPECT_THAT(announced, ElementsAre("00001"));
}

TEST_F(Photos, ThumbnailsComeOneByOneAndGoOnPastABrokenPhoto) {
    put("00001.jpg");
    photo("00002.jpg").write("not a picture");
    put("00003.jpg");
    put("00004.jpg");
    thumb("00004.jpg").write("made earlier");
    start(0.75);
    sandbox.clock.settle();
    // Settling the clock is not enough for the third thumbnail; the work is spread over time.
    EXPECT_FALSE(thumb("00003.jpg").exists());

    sandbox.clock.advance(10'000);
    // The scaled size is cut to whole pixels: 1196 * 0.75 is 897, and 796.9 * 0.75 is 597.675,
    // which gives 597.
    EXPECT_EQ(QImage(thumb("00003.jpg").nativePath()).size(), QSize(897, 597));
    EXPECT_FALSE(thumb("00002.jpg").exists());
    EXPECT_EQ(thumb("00004.jpg").read(), "made earlier");
    EXPECT_THAT(criticals, ElementsAre(HasSubstr("00002.jpg) to create thumb.")));
}

TEST_F(Photos, RemovalTakesTheThumbnailAndRefreshesInTheLastTrim) {
    put("00001.jpg");
    start();
    sandbox.clock.advance(1000);
    // Loaded into memory now, because the file goes with its photo below.
    const QImage firstTrim(thumb("00001.jpg").nativePath());
    service->updateFrameAndsave(card, 3.7);
    int removals = 0;
    deleted.add(this, [&] { ++removals; });

    // The id is found in the last part of the address, whether that follows an encoded slash or,
    // as in the next call, a backslash.
    service->remove("file:///somewhere/activity%2Dphotos%2F00001.jpg");
    service->remove("C:\\gone\\00009.jpg");
    sandbox.clock.advance(1000);
    // The second removal names a photo that is not there, but is announced all the same.
    EXPECT_EQ(removals, 2);
    EXPECT_THAT(service->ids(), ElementsAre("00002"));
    EXPECT_FALSE(photo("00001.jpg").exists() || thumb("00001.jpg").exists());
    const QPoint onTheMount(10, 30);
    // The same spot has another colour in the second thumbnail, so the frame was drawn anew for
    // the later trim value.
    EXPECT_TRUE(isAbout(firstTrim.pixel(onTheMount), 0x5AA9F0));
    EXPECT_TRUE(isAbout(QImage(thumb("00002.jpg").nativePath()).pixel(onTheMount), 0x7447B8));
    EXPECT_THROW(service->remove("00009"), ArgumentError);
}

TEST_F(Photos, CopiesAPhotoToTheCameraRoll) {
    start();
    service->save(card);
    service->saveUrlToCameraRoll("thumbs/00001.jpg");
    // No such photo exists: this gives one critical message and adds nothing to the roll.
    service->saveUrlToCameraRoll("thumbs/00002.jpg");
    sandbox.clock.advance(10'000);

    const std::vector<File> roll = sandbox.runtime.picturesDirectory().getDirectoryListing();
    ASSERT_EQ(roll.size(), 1u);
    EXPECT_TRUE(showsTestCard(QImage(roll[0].nativePath())));
    EXPECT_THAT(criticals, ElementsAre("Could not load: (thumbs/00002.jpg) to save to cameraRoll."));
}

} // namespace
} // namespace dorplet
