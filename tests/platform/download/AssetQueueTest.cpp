/*
 * Drives a download queue against a local test server, on a clock that the tests move by hand. The
 * fixture notes the queue's two closing reports, and its helpers add loaders, run the queue
 * through, or feed a slow reply second by second. Held replies let a test stop a transfer at a
 * known point, look at the loader and the server, and then release the rest.
 */
#include "platform/download/AssetQueue.h"

#include "platform/download/BinaryQueueLoader.h"
#include "platform/download/ImageQueueLoader.h"
#include "support/Sandbox.h"
#include "support/TestServer.h"

namespace dorplet {
namespace {

using Reply = TestServer::Reply;

struct AssetQueueTest : testing::Test, Trackable {
    AssetQueueTest() {
        queue.onComplete.add(this, [this] { reports << "complete"; });
        queue.onError.add(this, [this] { reports << "error"; });
    }

    template <class Loader = BinaryQueueLoader, class Source = HttpRequest>
    std::shared_ptr<Loader> add(const Source& source) {
        const auto loader = std::make_shared<Loader>(source);
        queue.add(loader);
        return loader;
    }

    /// Long enough for every attempt, with the pauses between them.
    void run() {
        queue.start();
        // The pauses between three attempts are about 1000 and 2000 ms, so 10 000 ms leaves room
        // to spare.
        sandbox.clock.advance(10'000);
    }

    /// Sends `perSecond` more bytes of the held replies each second until the loader is done. The replies send their
    /// first byte with the head. Time moves on only once the bytes have come in, or the attempt has ended.
    void feed(const QueueLoader& loader, qsizetype perSecond) {
        sandbox.clock.setWaitsForOutside(false);
        const auto loading = [&] { return loader.status() == QueueLoader::Status::Loading; };
        while (loading()) {
            ASSERT_TRUE(sandbox.clock.waitUntil([&] { return !loading() || loader.stats().bytesLoaded > 0; }));
            sandbox.clock.advance(1000);
            // Taken before the release, so that the wait below measures against what had come in
            // by then.
            const QueueLoadStats before = loader.stats();
            server.release(perSecond);
            // Once the last bytes are released the server holds nothing, which would look like an
            // ended attempt. With 2 MiB at 16 KiB a second, round 128 starts from 1 + 127 * 16 384
            // = 2 080 769 bytes, and another 16 384 passes the total by one. That count is never
            // reached, so only the loader's finishing ends the wait.
            const bool isLast = before.bytesLoaded + perSecond >= before.bytesTotal;
            ASSERT_TRUE(sandbox.clock.waitUntil([&] {
                const bool attemptEnded = server.numHeld() == 0 && !isLast;
                return !loading() || loader.stats().bytesLoaded >= before.bytesLoaded + perSecond || attemptEnded;
            }));
        }
    }

    Sandbox sandbox;
    TestServer server;
    AssetQueue queue{10};
    QStringList reports;
};

// Of 25 loaders 10 are held, then 10 more once those have loaded, so the server has seen 0 to 19.
// The stop drops 10 to 19 unfinished, and the second run has to ask for these again along with 20
// to 24.
TEST_F(AssetQueueTest, KeepsExactlyItsConnectionsInFlightAndResumesAfterAStop) {
    server.serve("/", Reply::with("picture").held());
    for (int number = 0; number < 25; ++number)
        add({server.url(QString::number(number))});
    queue.start();
    ASSERT_TRUE(sandbox.clock.waitUntil([&] { return server.numHeld() == 10; }));
    // Lets the first ten finish. Later requests are held again, which freezes the queue with its
    // second ten in flight.
    server.release();
    ASSERT_TRUE(sandbox.clock.waitUntil([&] { return queue.numLoaded() == 10 && server.numHeld() == 10; }));
    // Each path once, in whatever order they came.
    const auto paths = [&] {
        QList<int> numbers;
        // Drops the leading slash, so "/17" counts as 17.
        for (const auto& request : server.attempts())
            numbers << request.path.mid(1).toInt();
        std::ranges::sort(numbers);
        return numbers;
    };
    const auto range = [](int from, int to) {
        QList<int> numbers;
        for (int number = from; number < to; ++number)
            numbers << number;
        return numbers;
    };
    EXPECT_EQ(paths(), range(0, 20));

    queue.stop();
    ASSERT_TRUE(sandbox.clock.waitUntil([&] { return server.numHeld() == 0; }));
    // No longer held, so that the second run can reach its end.
    server.serve("/", Reply::with("picture"));
    // Without this the second list of paths would still contain the requests made before the stop.
    server.forgetRequests();
    run();
    EXPECT_EQ(paths(), range(10, 25)) << "those stopped again, and none of those loaded";
    EXPECT_EQ(reports, QStringList{"complete"});
}

// Three loaders share the queue: one that succeeds at its third attempt, one that uses up its
// three, and one that is allowed a single attempt. Two of them fail, each with its own "error",
// and no "complete" follows even though the queue has finished.
TEST_F(AssetQueueTest, ALoaderMakesThreeAttemptsEachFromScratch) {
    int attempts = 0;
    server.serve("/flaky", [&](const TestServer::Request& request) {
        // A copy of a request must not count as an attempt, or the whole reply would be served too
        // early.
        attempts += request.isCopy ? 0 : 1;
        // The first two attempts lose their last 2 bytes and the third is whole. If bytes were
        // kept from one attempt to the next, the final content would not be just "picture".
        return Reply::with("picture").cutShortBy(attempts < 3 ? 2 : 0);
    });
    const auto flaky = add({server.url("flaky")});
    // Puts the time of each request into its "ck" field, from which the test later reads when the
    // attempts began.
    flaky->setParam(QueueLoader::PREVENT_CACHE, true);
    add({server.url("missing")});
    // The value counts attempts in all, not those after the first: 1 means a single request.
    add({server.url("once")})->setParam(QueueLoader::RETRIES, 1);
    const qint64 begun = sandbox.clock.wallTime().toMSecsSinceEpoch();
    run();

    EXPECT_EQ(flaky->bytes(), "picture");
    QList<qint64> startedAt;
    for (const auto& request : server.attempts("/flaky"))
        startedAt << request.fields["ck"].toLongLong();
    ASSERT_EQ(startedAt.size(), 3);
    EXPECT_EQ(startedAt.first(), begun) << "the cache killer is the time of the request";
    EXPECT_NEAR(startedAt[1] - startedAt[0], 1000, 100) << "a pause before each new attempt";
    EXPECT_NEAR(startedAt[2] - startedAt[1], 2000, 100) << "and a longer one after that";
    EXPECT_EQ(server.attempts("/missing").size(), 3);
    EXPECT_EQ(server.attempts("/once").size(), 1);
    EXPECT_EQ(reports, (QStringList{"error", "error"}));
}

TEST_F(AssetQueueTest, ASlowLinkGetsThereWhileADripFailsEachAttemptAndADeadlineWhenSetEndsThemAll) {
    if (!canRunPastHeldReplies())
        return;
    struct Transfer {
        qsizetype size;
        qsizetype perSecond;
        std::optional<double> deadline;
        const char* outcome;
        int attempts;
    };
    // The drip gets 10 seconds for each of three attempts, and pauses of 1 and 2 seconds make that
    // 33. The deadline spans attempts and pauses alike: the first attempt fails at 10 s, the
    // second begins at 11 s and is cut off at 15 s. The fast link passes because 128 rounds of 16
    // KiB make up 2 MiB.
    const Transfer transfers[] = {
        {2 << 20, 16 << 10, {}, "128 s: loaded", 1},
        {100, 1, {}, "33 s: Less than 4 kB came in 10 seconds", 3},
        {100, 1, 15'000, "15 s: No whole answer within 15 seconds", 2},
    };
    for (const auto& [size, perSecond, deadline, expected, attempts] : transfers) {
        const QByteArray body(size, 'x');
        // One byte goes out with the head, as feed() requires.
        server.serve("/", Reply::with(body).holdingBack(size - 1));
        server.forgetRequests();
        BinaryQueueLoader loader({server.url("x")});
        QString outcome;
        const double start = sandbox.clock.now();
        const auto end = [&](const QString& how) {
            outcome = QString("%1 s: %2").arg((sandbox.clock.now() - start) / 1000).arg(how);
        };
        loader.onComplete.add(this, [&] { end("loaded"); });
        loader.onError.add(this, end);
        loader.start();
        // Set after start(), and it still has to apply to the transfer under way.
        if (deadline)
            loader.setParam(QueueLoader::DEADLINE, *deadline);
        feed(loader, perSecond);

        EXPECT_THAT(outcome.toStdString(), testing::StartsWith(expected));
        EXPECT_EQ(server.attempts().size(), attempts);
        if (loader.status() == QueueLoader::Status::Loaded) {
            EXPECT_EQ(loader.bytes(), body);
        }
    }
}

TEST_F(AssetQueueTest, AnAnswerOverItsSizeLimitFailsEachAttemptAndLetsGoOfWhatItBrought) {
    // Thirty chunks of 10 000 bytes, whose size is written as 2710 in hexadecimal. Each chunk adds
    // 8 bytes of framing, so five take 50 040 bytes after the head.
    const Reply big = Reply::chunked(QByteArray(300'000, 'x'), 10'000);
    // The first attempt brings five chunks, which the loader holds, before the rest passes the limit.
    const qsizetype fiveChunks = big.bytes.indexOf("\r\n\r\n") + 4 + 5 * QByteArray("2710\r\n\r\n").size() + 50'000;
    server.serve("/big", big.holdingBack(big.bytes.size() - fiveChunks));
    server.serve("/small", Reply::with(QByteArray(100'000, 'y')));
    const auto loader = add({server.url("big")});
    const auto small = add({server.url("small")});
    // The small answer is exactly as large as the limit and must still load; only a larger one
    // fails.
    for (const auto& each : {loader, small})
        each->setParam(QueueLoader::SIZE_LIMIT, 100'000);
    QString reason;
    loader->onError.add(this, [&](const QString& why) { reason = why; });
    queue.start();
    ASSERT_TRUE(sandbox.clock.waitUntil([&] { return loader->bytes().size() == 50'000; }));
    // Later attempts get the answer without a hold, while release() sends the first one its
    // remainder.
    server.serve("/big", big);
    server.release();
    // Falls within the pause of about 1000 ms after the first failure, so the loader is between
    // attempts. Its bytes must be gone already, not only when the next attempt begins.
    sandbox.clock.advance(500);
    ASSERT_EQ(loader->status(), QueueLoader::Status::Loading) << "waiting for its second attempt";
    EXPECT_EQ(loader->bytes().size(), 0) << "bytes held meanwhile";
    run();

    EXPECT_EQ(reports, QStringList{"error"});
    EXPECT_EQ(loader->status(), QueueLoader::Status::Failed);
    EXPECT_EQ(reason, "The answer is larger than 100000 bytes (" + server.url("big") + ")");
    EXPECT_EQ(loader->bytes(), "");
    EXPECT_EQ(small->bytes().size(), 100'000);
}

TEST_F(AssetQueueTest, LoadsPicturesFromFiles) {
    // Space, percent and hash all have to be escaped in a URL, or the path would be read wrongly
    // or cut at the hash.
    const File file = sandbox.home("a 100% #1 photo.png");
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(file.nativePath());
    // The file exists but holds no picture, so this fails at decoding, unlike the missing one.
    sandbox.home("page.png").write("<html>");

    const auto local = add<ImageQueueLoader>(file.url());
    add<ImageQueueLoader>(sandbox.home("page.png").url());
    add<ImageQueueLoader>(sandbox.home("missing.png").url());
    run();

    EXPECT_EQ(local->image(), picture);
    EXPECT_EQ(reports, (QStringList{"error", "error"}));
}

} // namespace
} // namespace dorplet
