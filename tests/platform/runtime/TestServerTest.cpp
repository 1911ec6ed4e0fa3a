#include "support/TestServer.h"

#include "platform/runtime/HttpStream.h"
#include "support/Sandbox.h"

namespace dorplet {
namespace {

using Reply = TestServer::Reply;

/// The copies that Qt sends on its own are told apart from the app's attempts by what became of the one before.
struct TestServerTest : testing::Test {
    /// Starts an exchange on a stream of its own.
    HttpStream& load(const QString& path) {
        HttpStream& stream = *streams.emplace_back(std::make_unique<HttpStream>());
        stream.load({server.url(path)});
        return stream;
    }

    Sandbox sandbox;
    TestServer server;
    std::vector<std::unique_ptr<HttpStream>> streams;
};

TEST_F(TestServerTest, AGetHungUpOnBeforeAnyAnswerIsOneAttemptHoweverOftenQtSendsItAgain) {
    server.serve("/", Reply::raw(""));
    // Qt sends the first again, but not every one after it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        load("x");
        sandbox.clock.settle();
        sandbox.clock.advance(1'000);
    }
    EXPECT_GT(server.requests().size(), 3);
    EXPECT_EQ(server.attempts().size(), 3);
}

TEST_F(TestServerTest, EveryRequestThatTheAppMakesAtOneMomentIsAnAttempt) {
    const std::pair<const char*, Reply> cases[] = {
        {"answered", Reply::with("fine")},
        {"begun", Reply::with("fine").holdingBack(2)},
        {"cut short", Reply::with("fine").cutShortBy(2)},
        {"dropped by the app unanswered", Reply::with("fine").held()},
    };
    for (const auto& [what, reply] : cases) {
        SCOPED_TRACE(what);
        server.serve("/", reply);
        server.forgetRequests();
        load("x");
        ASSERT_TRUE(sandbox.clock.waitUntil([&] { return server.requests().size() == 1; }));
        streams.clear();
        load("x");
        ASSERT_TRUE(sandbox.clock.waitUntil([&] { return server.requests().size() == 2; }));
        server.release();
        sandbox.clock.settle();
        EXPECT_EQ(server.attempts().size(), 2);
    }
}

} // namespace
} // namespace dorplet
