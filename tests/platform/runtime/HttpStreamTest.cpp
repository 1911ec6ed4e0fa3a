#include "platform/runtime/HttpStream.h"

#include "support/Sandbox.h"
#include "support/TestServer.h"

namespace dorplet {
namespace {

using Reply = TestServer::Reply;
using testing::HasSubstr;

struct HttpStreamTest : testing::Test, Trackable {
    HttpStreamTest() {
        stream->received.add(this, [this](const QByteArray& chunk) { body += chunk; });
        stream->completed.add(this, [this] { outcome += "completed"; });
        stream->failed.add(this, [this](const QString& reason) { outcome += "failed: " + reason.toStdString(); });
    }

    std::string fetch(const HttpRequest& request) {
        body.clear();
        outcome.clear();
        stream->load(request);
        EXPECT_EQ(outcome, "") << "reported inside the call";
        sandbox.clock.settle();
        return outcome;
    }

    Sandbox sandbox;
    TestServer server;
    std::unique_ptr<HttpStream> stream = std::make_unique<HttpStream>();
    QByteArray body;
    std::string outcome;
};

TEST_F(HttpStreamTest, SendsVariablesInTheQueryOrAsAForm) {
    server.serve("/", Reply::with("fine"));
    const QString awkward = "a+b &c=d%20\n\u00e9\ud55c";
    for (const char* method : {"GET", "POST"}) {
        EXPECT_EQ(fetch({server.url("call?first=1"), method, {{"text", awkward}, {"n", 7}}}), "completed");
        EXPECT_EQ(body, "fine");
        EXPECT_EQ(server.requests().last().method, method);
        EXPECT_EQ(server.requests().last().fields,
                  (QMap<QString, QString>{{"first", "1"}, {"text", awkward}, {"n", "7"}}));
    }
    EXPECT_EQ(server.requests().last().headers["content-type"], "application/x-www-form-urlencoded");
}

TEST_F(HttpStreamTest, FollowsARedirectWithoutPassingOnItsBody) {
    server.serve("/old", Reply::redirectTo("/new"));
    server.serve("/new", Reply::with("here"));
    EXPECT_EQ(fetch({server.url("old")}), "completed");
    EXPECT_EQ(body, "here");
}

TEST_F(HttpStreamTest, FailsWithAReasonOnEveryBadAnswer) {
    const File secret = sandbox.home("secret.txt");
    secret.write("secret");
    const std::pair<Reply, const char*> cases[] = {
        {Reply::with("secret", 404), "status 404"},
        {Reply::with("", 500), "status 500"},
        {Reply::with("", 304), "status 304"},
        {Reply::with("0123456789").cutShortBy(3), "closed"},
        {Reply::with("0123456789").cutShortBy(10), "closed"},
        {Reply::raw("\x01\x02 not HTTP at all\r\n\r\n"), ""},
        {Reply::raw(""), "closed"},
        {Reply::with("not packed at all", 200, "Content-Encoding: gzip\r\n"), ""},
        {Reply::redirectTo(secret.url().toString()), ""},
        {Reply::redirectTo("data:,secret"), ""},
        {Reply::redirectTo("/x"), ""},
    };
    for (const auto& [reply, reason] : cases) {
        server.serve("/", reply);
        EXPECT_THAT(fetch({server.url("x")}),
                    AllOf(testing::StartsWith("failed: "), HasSubstr(reason), HasSubstr("127.0.0.1")))
            << reply.bytes.toStdString();
        EXPECT_FALSE(body.contains("secret"));
    }
    for (const QString& address : {secret.url().toString(), QString("data:,secret"), QString("no address")})
        EXPECT_THAT(fetch({address}), HasSubstr("failed: Not an http or https address"));
    server.shutDown();
    EXPECT_THAT(fetch({server.url()}), HasSubstr("failed: Connection refused"));
}

TEST_F(HttpStreamTest, GivesUpAfterTenSecondsWithoutAByte) {
    sandbox.clock.setWaitsForOutside(false);
    server.serve("/", Reply::with("abc").holdingBack(2));
    stream->load({server.url()});
    ASSERT_TRUE(sandbox.clock.waitUntil([&] { return body == "a"; }));
    EXPECT_EQ(stream->bytesTotal(), 3);

    sandbox.clock.advance(9'000);
    server.release(1);
    ASSERT_TRUE(sandbox.clock.waitUntil([&] { return body == "ab"; }));
    sandbox.clock.advance(9'999);
    EXPECT_EQ(outcome, "");
    sandbox.clock.advance(1);
    EXPECT_THAT(outcome, HasSubstr("failed: No answer for 10 seconds"));
    EXPECT_TRUE(sandbox.clock.waitUntil([&] { return server.numHeld() == 0; })) << "the connection stays open";
}

TEST_F(HttpStreamTest, MayBeDestroyedByItsListener) {
    server.serve("/", Reply::with(QByteArray(300'000, 'x')));
    stream->received.add(this, [this] { stream.reset(); });
    EXPECT_EQ(fetch({server.url()}), "");
}

} // namespace
} // namespace dorplet
