/*
 * Plays test videos from a local server and checks what the stream reports: statuses, duration,
 * pictures and failures. Each open() replaces the stream and records its signals in the fixture,
 * and the tests then wait on that record under the sandbox's clock. The test video is red near its
 * start and blue at 40 seconds, so the colour of the latest picture tells whether a seek has
 * arrived. The server stalls, breaks off or refuses at chosen points to test recovery and closing.
 */
#include "platform/media/VideoStream.h"

#include "support/Sandbox.h"
#include "support/Soak.h"
#include "support/TestServer.h"
#include "support/Videos.h"

namespace dorplet {

using Status = VideoStream::Status;
using Reply = TestServer::Reply;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class VideoStreamTest : public testing::Test, public Trackable {
protected:
    VideoStreamTest() { serveVideo(server, "/video"); }

    void open(const QString& url) {
        // What an earlier stream reported is dropped, so one test can open several in turn. The
        // duration is not reset and stays until the next metadata.
        statuses.clear();
        picture = {};
        failure.clear();
        stream.emplace(url);
        stream->status.add(this, [this](Status status) { statuses.push_back(status); });
        stream->metadata.add(this, [this](double seconds) { duration = seconds; });
        stream->frame.add(this, [this](const QImage& image) { picture = image; });
        stream->failed.add(this, [this](const QString& reason) { failure = reason; });
    }

    bool waitUntil(const std::function<bool()>& condition) { return sandbox.clock.waitUntil(condition); }
    // Finds the status anywhere since the list was last cleared. Where only the latest state
    // counts, the tests look at the back of the list instead.
    bool reported(Status status) const { return std::ranges::count(statuses, status) > 0; }
    bool waitFor(Status status) {
        return waitUntil([&] { return reported(status); });
    }
    bool waitForPicture(Qt::GlobalColor colour) {
        return waitUntil([&] { return showsColour(picture, colour); });
    }
    // How often the buffer empties and fills depends on how the data arrives, so those two are
    // left out wherever the exact order of statuses is compared.
    std::vector<Status> playbackStatuses() const {
        std::vector<Status> kept = statuses;
        std::erase_if(kept,
                      [](Status status) { return status == Status::BufferEmpty || status == Status::BufferFull; });
        return kept;
    }

    Sandbox sandbox;
    TestServer server;
    std::optional<VideoStream> stream;
    std::vector<Status> statuses;
    double duration = 0;
    QImage picture;
    QString failure;
};

TEST_F(VideoStreamTest, PlaysPausesSeeksAndEnds) {
    server.serve("/moved", Reply::redirectTo(server.url("video")));
    open(server.url("moved"));
    EXPECT_FALSE(stream->time());
    // The time is an optional, and an empty one compares as less than any number, so this stays
    // false until playback has a time.
    ASSERT_TRUE(waitUntil([&] { return stream->time() > 0.2; }));
    EXPECT_TRUE(waitForPicture(Qt::red));
    EXPECT_NEAR(duration, TEST_VIDEO_SECONDS, 0.2);

    stream->pause();
    stream->seek(40);
    // While paused, the time jumps to the target at once, before the picture for it has come.
    EXPECT_EQ(stream->time(), 40);
    ASSERT_TRUE(waitForPicture(Qt::blue));
    EXPECT_NEAR(*stream->time(), 40, 0.1);

    stream->seek(duration - 0.3);
    stream->resume();
    ASSERT_TRUE(waitFor(Status::Stopped));
    // The seek in the pause adds no status of its own.
    EXPECT_THAT(playbackStatuses(), ElementsAre(Status::Started, Status::Paused, Status::Resumed, Status::Stopped));
    EXPECT_TRUE(showsColour(picture, Qt::blue));
    EXPECT_NEAR(*stream->time(), duration, 0.3);

    statuses.clear();
    // After the end a seek is enough to play again, without resume(), and counts as a new start.
    stream->seek(1);
    ASSERT_TRUE(waitUntil([&] { return stream->time() > 1.2 && showsColour(picture, Qt::red); }));
    EXPECT_THAT(playbackStatuses(), ElementsAre(Status::Started));
}

// A pause that comes too early is kept until the video can start. Started is still reported first,
// and the time stays at the beginning.
TEST_F(VideoStreamTest, APauseBeforeTheStartHoldsOnTheFirstFrame) {
    open(server.url("video"));
    stream->pause();
    ASSERT_TRUE(waitFor(Status::Paused));
    EXPECT_TRUE(waitForPicture(Qt::red));
    EXPECT_THAT(playbackStatuses(), ElementsAre(Status::Started, Status::Paused));
    EXPECT_LT(stream->time(), 0.1);
}

TEST_F(VideoStreamTest, StartsBeforeAllHasArrivedAndReportsItsBuffer) {
    server.serve("/slow", stallingVideo());
    open(server.url("slow"));
    ASSERT_TRUE(waitFor(Status::Started));
    ASSERT_TRUE(waitUntil([&] { return statuses.back() == Status::BufferEmpty; }));

    // The buffer has to go on filling during a pause, once the server sends the rest.
    stream->pause();
    server.release();
    EXPECT_TRUE(waitUntil([&] { return statuses.back() == Status::BufferFull; }));
}

TEST_F(VideoStreamTest, ABrokenStreamIsOpenedAgainBeforeItFails) {
    open(server.url("video"));
    ASSERT_TRUE(waitUntil([&] { return stream->time() > 0.2; }));
    // Answers with an error and puts the video back only afterwards, so reopening fails first and
    // then succeeds. No failure may be reported for that.
    server.serve("/video", [this](const TestServer::Request&) {
        callLater(this, [this] { serveVideo(server, "/video"); });
        return Reply::with("Busy", 503);
    });
    stream->seek(40);
    EXPECT_TRUE(waitUntil([&] { return stream->time() > 40.2 && showsColour(picture, Qt::blue); }));
    EXPECT_EQ(failure, "");

    // Now there is nothing to come back to, so the retries run out. The final statuses show no
    // trace of the first break, and the Paused comes from the failure, as the test never calls
    // pause().
    server.stopServing("/video");
    stream->seek(10);
    ASSERT_TRUE(waitFor(Status::Stopped));
    EXPECT_THAT(playbackStatuses(), ElementsAre(Status::Started, Status::Paused, Status::Stopped));
    EXPECT_NE(failure, "");
}

TEST_F(VideoStreamTest, WhatCannotBePlayedFailsWithoutAStatus) {
    const File local = sandbox.home("local.mp4");
    // A playable video, so the refusals of its path, its file URL and the redirect to it are about
    // where it lies and not about its content.
    local.write(testVideo());
    const QString localUrl = QUrl::fromLocalFile(local.nativePath()).toString();
    server.serve("/to-file", Reply::redirectTo(localUrl));
    server.serve("/garbled", Reply::with(QByteArray(50'000, '\xA7')));
    server.serve("/page", Reply::with("<html><body>Please log in</body></html>"));
    server.serve("/empty", Reply::with({}));
    server.serve("/not-http", Reply::raw("hello\r\n\r\n"));
    TestServer gone;
    gone.shutDown();

    for (const QString& url :
         {QString(), local.nativePath(), localUrl, gone.url("video"), server.url("missing"), server.url("to-file"),
          server.url("garbled"), server.url("page"), server.url("empty"), server.url("not-http")}) {
        SCOPED_TRACE(url.toStdString());
        open(url);
        EXPECT_TRUE(waitUntil([&] { return !failure.isEmpty(); }));
        // Once a stream has failed, these calls must have no effect. The second that follows gives
        // a late status or picture the chance to show itself.
        stream->pause();
        stream->seek(1);
        stream->resume();
        sandbox.clock.advance(1000);
        EXPECT_THAT(statuses, IsEmpty());
        EXPECT_TRUE(picture.isNull());
        EXPECT_FALSE(stream->time());
    }
}

TEST_F(VideoStreamTest, AVideoThatWaitsInVainForDataFails) {
    // The first break comes before the media begins, so playback cannot start. The second leaves
    // some media to play, which is why only that one has statuses and a time to check.
    for (const qsizetype end : {qsizetype(200), testVideoMediaStart() + 8000}) {
        SCOPED_TRACE(end);
        server.serve("/stalling", videoBreakingAt(end, false));
        open(server.url("stalling"));
        ASSERT_TRUE(waitUntil([&] { return !failure.isEmpty(); }));
        EXPECT_THAT(failure.toStdString(), HasSubstr("no data"));
        if (end > 200) {
            EXPECT_THAT(playbackStatuses(), ElementsAre(Status::Started, Status::Paused, Status::Stopped));
            EXPECT_GT(stream->time(), 0.5);
        }
    }
}

// The server answers on this thread, so a call that waited for it would never return.
TEST_F(VideoStreamTest, ClosingHangsUpOnAServerThatHasFallenSilent) {
    const Reply whole = stallingVideo();
    // Silence sets in before the first byte, after 200 bytes, or once the video is playing.
    for (const qsizetype sent : {qsizetype(0), qsizetype(200), whole.bytes.size() - whole.heldBack}) {
        server.serve("/silent", whole.holdingBack(whole.bytes.size() - sent));
        open(server.url("silent"));
        // Only the longest of the three sends enough to start, so only there does the wait include
        // Started.
        ASSERT_TRUE(waitUntil([&] { return server.numHeld() == 1 && (sent < 1000 || reported(Status::Started)); }));
        // Gives the stream work that it cannot finish, so that closing has to cut it short instead
        // of waiting for it.
        stream->seek(50);
        stream->pause();
        stream->resume();
        stream.reset();
        EXPECT_TRUE(waitUntil([&] { return server.numHeld() == 0; })) << sent;
    }
}

TEST_F(VideoStreamTest, SurvivesBeingClosedAtAnyMoment) {
    // One generator makes all the choices, so the same seed repeats the same run of them.
    QRandomGenerator random(soakSeed());
    for (int round = 0; round < soakRounds(60); ++round) {
        // Rounds 3, 10, 17 and so on open an address with no video, to close streams that are
        // failing too.
        open(server.url(round % 7 == 3 ? "missing" : "video"));
        for (int events = random.bounded(30); events > 0; --events) {
            // True at its second poll, so a little work gets done between the calls without
            // waiting for any particular state.
            waitUntil([polls = 0]() mutable { return ++polls > 1; });
            // The range goes beyond the end of the video on purpose.
            stream->seek(random.bounded(TEST_VIDEO_SECONDS + 5));
            random.bounded(2) ? stream->pause() : stream->resume();
        }
    }
    // After all those closings a new stream must still play normally.
    open(server.url("video"));
    EXPECT_TRUE(waitUntil([&] { return stream->time() > 0.2 && showsColour(picture, Qt::red); }));
}

} // namespace dorplet
