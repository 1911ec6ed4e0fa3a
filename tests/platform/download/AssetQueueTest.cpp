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

    void run() {
        queue.start();
        sandbox.clock.settle();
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
    run();

    EXPECT_EQ(flaky->bytes(), "picture");
    EXPECT_EQ(server.requests("/flaky").last().fields["ck"].toLongLong(), sandbox.clock.wallTime().toMSecsSinceEpoch());
    EXPECT_EQ(server.requests("/missing").size(), 3);
    EXPECT_EQ(server.requests("/once").size(), 1);
    EXPECT_EQ(reports, (QStringList{"error", "error"}));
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
