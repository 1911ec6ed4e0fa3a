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
        sandbox.clock.advance(10'000);
    }

    Sandbox sandbox;
    TestServer server;
    AssetQueue queue{10};
    QStringList reports;
};

TEST_F(AssetQueueTest, KeepsExactlyItsConnectionsInFlightAndResumesAfterAStop) {
    server.serve("/", Reply::with("picture").held());
    for (int number = 0; number < 25; ++number)
        add({server.url(QString::number(number))});
    queue.start();
    ASSERT_TRUE(sandbox.clock.waitUntil([&] { return server.numHeld() == 10; }));
    server.release();
    ASSERT_TRUE(sandbox.clock.waitUntil([&] { return queue.numLoaded() == 10 && server.numHeld() == 10; }));
    EXPECT_EQ(server.requests().size(), 20);

    queue.stop();
    ASSERT_TRUE(sandbox.clock.waitUntil([&] { return server.numHeld() == 0; }));
    server.serve("/", Reply::with("picture"));
    run();
    EXPECT_EQ(server.requests().size(), 35);
    EXPECT_EQ(reports, QStringList{"complete"});
}

TEST_F(AssetQueueTest, ALoaderMakesThreeAttemptsEachFromScratch) {
    int attempts = 0;
    server.serve("/flaky", [&](auto&) { return Reply::with("picture").cutShortBy(++attempts < 3 ? 2 : 0); });
    const auto flaky = add({server.url("flaky")});
    flaky->setParam(QueueLoader::PREVENT_CACHE, true);
    add({server.url("missing")});
    add({server.url("once")})->setParam(QueueLoader::RETRIES, 1);
    const qint64 begun = sandbox.clock.wallTime().toMSecsSinceEpoch();
    run();

    EXPECT_EQ(flaky->bytes(), "picture");
    QList<qint64> startedAt;
    for (const auto& request : server.requests("/flaky"))
        startedAt << request.fields["ck"].toLongLong();
    ASSERT_EQ(startedAt.size(), 3);
    EXPECT_EQ(startedAt.first(), begun) << "the cache killer is the time of the request";
    EXPECT_NEAR(startedAt[1] - startedAt[0], 1000, 100) << "a pause before each new attempt";
    EXPECT_NEAR(startedAt[2] - startedAt[1], 2000, 100) << "and a longer one after that";
    EXPECT_EQ(server.requests("/missing").size(), 3);
    EXPECT_EQ(server.requests("/once").size(), 1);
    EXPECT_EQ(reports, (QStringList{"error", "error"}));
}

TEST_F(AssetQueueTest, AnAnswerThatTricklesFailsAtTheLoadersDeadline) {
    sandbox.clock.setWaitsForOutside(false);
    const QByteArray body(100, 'x');
    server.serve("/", Reply::with(body).holdingBack(body.size()));
    const auto usual = add({server.url("usual")});
    const auto quick = add({server.url("quick")});
    QStringList failures;
    queue.onError.add(this, [&](const QString& reason) {
        failures << QString("%1 s: %2").arg(sandbox.clock.now() / 1000).arg(reason);
    });
    queue.start();
    quick->setParam(QueueLoader::DEADLINE, 10'000);
    ASSERT_TRUE(sandbox.clock.waitUntil([&] { return server.numHeld() == 2; }));

    // A byte a second never meets the silence limit.
    for (int second = 1; failures.size() < 2 && second < body.size(); ++second) {
        server.release(1);
        ASSERT_TRUE(sandbox.clock.waitUntil([&] {
            return std::ranges::all_of(std::array{usual, quick}, [&](const auto& loader) {
                return loader->status() != QueueLoader::Status::Loading || loader->stats().bytesLoaded == second;
            });
        }));
        sandbox.clock.advance(1000);
    }
    EXPECT_EQ(failures, (QStringList{"10 s: No whole answer within 10 seconds (" + server.url("quick") + ")",
                                     "60 s: No whole answer within 60 seconds (" + server.url("usual") + ")"}));
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(AssetQueueTest, LoadsPicturesFromFiles) {
    const File file = sandbox.home("a 100% #1 photo.png");
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(file.nativePath());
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
