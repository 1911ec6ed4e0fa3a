/*
 * Runs HttpStream against local test servers and checks the rule that picks the next hop of a
 * redirect. The fixture gathers what a stream reports into body and outcome, and fetch takes one
 * exchange to its end on the sandbox's clock. Tests of time limits call load themselves and then
 * take turns: advance the clock, let held bytes go, wait until they have arrived. Body and outcome
 * are appended to, so a second exchange started without fetch needs both cleared first.
 */
#include "platform/runtime/HttpStream.h"

#include "support/Firehose.h"
#include "support/Gzip.h"
#include "support/Memory.h"
#include "support/Sandbox.h"
#include "support/TestServer.h"

#include <QCoreApplication>
#include <QNetworkReply>

namespace dorplet {
namespace {

using Reply = TestServer::Reply;
using testing::HasSubstr;

/// Once the head of a reply is in, keeps from the app that more of its body has come, and tells it only of the end:
/// the body then still waits in the reply's buffer. What Qt receives reaches a reply in calls queued on the app's
/// thread, which pass through here.
class BodiesLeftUnread : public QObject {
public:
    // A filter on the application sees the events of every object on its thread, so eventFilter
    // has to pick out the replies itself. QObject takes the filter off again on destruction.
    BodiesLeftUnread() { QCoreApplication::instance()->installEventFilter(this); }

    /// In the buffer of the last reply as it ended.
    qint64 bytesAtEnd = -1;

private:
    // Delivers the queued call itself with the reply's signals blocked, so that no readyRead gets
    // out. Until the status code is known the calls pass untouched, and so does the one that
    // brings the head. Returning true keeps Qt from delivering the same call a second time.
    bool eventFilter(QObject* target, QEvent* event) override {
        auto* reply = qobject_cast<QNetworkReply*>(target);
        if (!reply || event->type() != QEvent::MetaCall || reply->isFinished() ||
            !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            return false;
        {
            // The blocker has to be gone before finished is emitted below, or that signal would be
            // swallowed too and the stream would never learn of the end. Hence the inner block.
            const QSignalBlocker quiet(reply);
            static_cast<QObject*>(reply)->event(event);
        }
        if (reply->isFinished()) {
            // Counted before the signal goes out, because listeners to finished may empty the
            // buffer.
            bytesAtEnd = reply->bytesAvailable();
            Q_EMIT reply->finished();
        }
        return true;
    }
};

// Members are destroyed in reverse order: the stream goes first, then the server, and the sandbox
// with its clock last.
struct HttpStreamTest : testing::Test, Trackable {
    HttpStreamTest() {
        stream->received.add(this, [this](const QByteArray& chunk) { body += chunk; });
        stream->completed.add(this, [this] { end("completed"); });
        stream->failed.add(this, [this](const QString& reason) { end("failed: " + reason.toStdString()); });
    }

    // Appends instead of assigning, so that an exchange reporting two ends shows up as
    // "completedcompleted" and fails the comparison.
    void end(const std::string& how) {
        outcome += how;
        endedAt = sandbox.clock.now();
    }

    // Returns "completed", "failed: " with the reason, or an empty string if the stream reported
    // no end at all. Even an address refused at once must be reported after load has returned,
    // which the check in the middle enforces.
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
    // Held by pointer so that a test can destroy the stream in the middle of an exchange.
    std::unique_ptr<HttpStream> stream = std::make_unique<HttpStream>();
    QByteArray body;
    std::string outcome;
    double endedAt = 0;
};

TEST_F(HttpStreamTest, SendsVariablesInTheQueryOrAsAForm) {
    server.serve("/", Reply::with("fine"));
    // Each character here has a meaning in a query or form: a bare plus would be read as a space,
    // the ampersand and equals sign would split the field, and "%20" must arrive as those three
    // characters, not as a space.
    const QString awkward = "a+b &c=d%20\n\u00e9\ud55c";
    // The address already has a query of its own. A GET adds its variables to it, while a POST
    // leaves "first" there and sends the rest as a form; the server's fields show the same three
    // either way.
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

// Serves "/from" anew for each status and looks at the last request that reached "/to". A POST
// turned into a GET must arrive without its form.
TEST_F(HttpStreamTest, ARedirectKeepsTheMethodAndBodyOfAPostOnlyFor307And308) {
    server.serve("/to", Reply::with("here"));
    const std::tuple<int, const char*, const char*> cases[] = {
        {301, "GET", "GET"},  {302, "GET", "GET"},  {303, "GET", "GET"},  {307, "GET", "GET"},   {308, "GET", "GET"},
        {301, "POST", "GET"}, {302, "POST", "GET"}, {303, "POST", "GET"}, {307, "POST", "POST"}, {308, "POST", "POST"},
    };
    for (const auto& [status, method, methodAtTarget] : cases) {
        SCOPED_TRACE(testing::Message() << status << " " << method);
        server.serve("/from", Reply::redirectTo("/to", status));
        EXPECT_EQ(fetch({server.url("from"), method, {{"n", 7}}}), "completed");
        EXPECT_EQ(body, "here");
        const TestServer::Request arrived = server.requests("/to").last();
        EXPECT_EQ(arrived.method, QString(methodAtTarget));
        // For a GET nothing is expected at the target, whatever the status: its variables went
        // into the query of "/from", and the new address has no query.
        const QMap<QString, QString> sent = {{"n", "7"}}, none;
        EXPECT_EQ(arrived.fields, methodAtTarget == std::string("POST") ? sent : none) << "the body";
    }
}

TEST_F(HttpStreamTest, FollowsTwentyRedirectsButNotTwentyOne) {
    int numRedirects = 0;
    server.serve("/hop", [&](const TestServer::Request& request) {
        // The hop's number is what follows "hop" in the path. With numRedirects at 20, hop0 to
        // hop19 redirect and hop20 answers; at 21, hop20 redirects once more and the stream gives
        // up.
        const int hop = request.path.section("hop", 1).toInt();
        return hop < numRedirects ? Reply::redirectTo(QString("/hop%1").arg(hop + 1)) : Reply::with("here");
    });
    for (const auto& [count, expected] : {std::pair{20, "completed"}, {21, "failed: Too many redirects"}}) {
        numRedirects = count;
        EXPECT_THAT(fetch({server.url("hop0")}), testing::StartsWith(expected)) << count << " redirects";
    }
}

// Calls redirectedHop without any network. It yields either the next hop or the reason for
// refusing it. Relative locations resolve against the address they came from, so "/y" and
// "//b.test/y" both stay on https, and a scheme in capitals is recognised all the same.
TEST(RedirectedHop, LeadsOnlyToHttpOrHttpsAndNeverDownFromHttps) {
    const QString notWeb = "Redirected to an address that is not http or https";
    const std::tuple<const char*, const char*, QString> cases[] = {
        {"http://a.test/x", "http://b.test/y", "http://b.test/y"},
        {"http://a.test/x", "https://b.test/y", "https://b.test/y"},
        {"https://a.test/x", "https://b.test/y", "https://b.test/y"},
        {"https://a.test/x", "/y", "https://a.test/y"},
        {"https://a.test/x", "//b.test/y", "https://b.test/y"},
        {"https://a.test/x", "http://b.test/y", "Redirected from https to http"},
        {"https://a.test/x", "HTTP://b.test/y", "Redirected from https to http"},
        {"http://a.test/x", "file:///etc/passwd", notWeb},
        {"http://a.test/x", "data:,secret", notWeb},
        {"https://a.test/x", "ftp://b.test/y", notWeb},
    };
    for (const auto& [from, location, expected] : cases) {
        const auto next = redirectedHop({QUrl(from), "GET"}, 302, location);
        const auto* hop = std::get_if<HttpHop>(&next);
        EXPECT_EQ(hop ? hop->address.toString() : std::get<QString>(next), expected) << from << " to " << location;
    }
}

TEST_F(HttpStreamTest, FailsWithAReasonOnEveryBadAnswer) {
    // A local file with a known text. Were a redirect or an address to open it, the text would
    // turn up in body.
    const File secret = sandbox.home("secret.txt");
    secret.write("secret");
    // The two replies cut short lose 3 of 10 bytes and all 10, so the end must be noticed after
    // part of a body as well as after a bare head. The redirect to "/x" leads back to itself,
    // since what is served at "/" answers "/x" too.
    const std::pair<Reply, const char*> cases[] = {
        {Reply::with("secret", 404), "status 404"},
        {Reply::with("", 500), "status 500"},
        {Reply::with("", 304), "status 304"},
        {Reply::with("0123456789").cutShortBy(3), "closed"},
        {Reply::with("0123456789").cutShortBy(10), "closed"},
        // Qt goes by the chunks and reports the body whole, though the head announced more.
        {Reply::chunked("1234567", 3).announcing(10), "The connection closed after 7 of 10 bytes"},
        {Reply::raw("\x01\x02 not HTTP at all\r\n\r\n"), "Connection closed"},
        {Reply::raw(""), "closed"},
        {Reply::with("not packed at all", 200, "Content-Encoding: gzip\r\n"), "Decompression failed"},
        {Reply::with(gzippedZeros(1024), 200, "Content-Encoding: gzip\r\n"), "Decompression failed"},
        {Reply::redirectTo(secret.url().toString()), "Redirected to an address that is not http or https"},
        {Reply::redirectTo("data:,secret"), "Redirected to an address that is not http or https"},
        {Reply::redirectTo("/x"), "Too many redirects"},
    };
    for (const auto& [reply, reason] : cases) {
        server.serve("/", reply);
        // Each reason must also name the host, so that a reader of the message can tell which
        // server failed.
        EXPECT_THAT(fetch({server.url("x")}),
                    AllOf(testing::StartsWith("failed: "), HasSubstr(reason), HasSubstr("127.0.0.1")))
            << reply.bytes.left(100).toStdString();
        EXPECT_FALSE(body.contains("secret"));
    }
    // These never get as far as a request: the scheme, or the lack of one, is enough to fail them.
    for (const QString& address : {secret.url().toString(), QString("data:,secret"), QString("no address")})
        EXPECT_THAT(fetch({address}), HasSubstr("failed: Not an http or https address"));
    server.shutDown();
    EXPECT_THAT(fetch({server.url()}), HasSubstr("failed: Connection refused"));
}

TEST_F(HttpStreamTest, AnAnswerKeepsUpFourKilobytesInTenSecondsHoweverLongItTakes) {
    // Where this is false the test returns at once and counts as passed, with nothing checked.
    if (!canRunPastHeldReplies())
        return;
    struct Pace {
        const char* what;
        /// Of the body, whose first byte comes with the head.
        qsizetype size;
        /// Milliseconds to wait and the bytes to send then, the last pair over and over until the body is sent.
        QList<std::pair<double, qsizetype>> steps;
        std::string outcome;
        double seconds;
    };
    constexpr qsizetype KB = 1024;
    const std::string slow = "failed: Less than 4 kB came in 10 seconds";
    // The limit counts bytes within ten seconds, not pauses. At 409 bytes a second 10 × 409 + 1 =
    // 4091 have come after ten seconds, just short of 4096, so it fails at 10 s. In the last row
    // the 4 kB at 5 s start a new ten seconds, which end at 15 s.
    const Pace paces[] = {
        {"a small answer at once", 3, {{0, 2}}, "completed", 0},
        {"a small answer that ends 9 s later", 300, {{9000, 299}}, "completed", 9},
        {"2 MB at 16 kB/s", 2048 * KB, {{1000, 16 * KB}}, "completed", 128},
        {"16 kB/s with a pause of 9 s", 64 * KB, {{1000, 16 * KB}, {9000, 16 * KB}, {1000, 16 * KB}}, "completed", 12},
        {"4 kB every 9.9 s", 40 * KB, {{9900, 4 * KB}}, "completed", 99},
        {"409 bytes a second", 40 * KB, {{1000, 409}}, slow, 10},
        {"a byte a second", 100, {{1000, 1}}, slow, 10},
        {"4 kB after 5 s, then a byte a second", 4 * KB + 100, {{5000, 4 * KB}, {1000, 1}}, slow, 15},
    };
    sandbox.clock.setWaitsForOutside(false);
    for (const auto& [what, size, steps, expected, seconds] : paces) {
        SCOPED_TRACE(what);
        // All but the first byte is held back, so the loop can begin from a state where the head
        // and one byte have surely arrived.
        server.serve("/", Reply::with(QByteArray(size, 'x')).holdingBack(size - 1));
        outcome.clear();
        body.clear();
        const double start = sandbox.clock.now();
        stream->load({server.url()});
        ASSERT_TRUE(sandbox.clock.waitUntil([&] { return !body.isEmpty(); }));
        // Starts with sent at 1 for the byte that came with the head. For 64 kB in the row with
        // the pause, 16 kB go out after 1, 10, 11 and 12 seconds; the last count runs past the end
        // and is cut to size.
        for (qsizetype step = 0, sent = 1; outcome.empty() && sent < size; ++step) {
            const auto [wait, count] = steps[std::min(step, steps.size() - 1)];
            sandbox.clock.advance(wait);
            sent = std::min(sent + count, size);
            server.release(count);
            // The last bytes bring the end.
            ASSERT_TRUE(
                sandbox.clock.waitUntil([&] { return !outcome.empty() || (body.size() == sent && sent < size); }));
        }
        EXPECT_THAT(outcome, testing::StartsWith(expected));
        // Exact equality works because waiting for the network adds nothing to the clock; only the
        // advances do.
        EXPECT_EQ((endedAt - start) / 1000, seconds);
    }
}

TEST_F(HttpStreamTest, GivesUpAfterTenSecondsWithoutAnAnswer) {
    if (!canRunPastHeldReplies())
        return;
    sandbox.clock.setWaitsForOutside(false);
    server.serve("/", Reply::with("abc").held());
    stream->load({server.url()});
    // Once the server holds the reply, the request is known to have arrived, so the time that
    // passes next is spent waiting for the answer alone.
    ASSERT_TRUE(sandbox.clock.waitUntil([&] { return server.numHeld() == 1; }));
    sandbox.clock.advance(9'999);
    EXPECT_EQ(outcome, "");
    sandbox.clock.advance(1);
    EXPECT_THAT(outcome, HasSubstr("failed: No answer for 10 seconds"));
    // Giving up must also hang up, which the server notices by no longer having a reply to hold.
    EXPECT_TRUE(sandbox.clock.waitUntil([&] { return server.numHeld() == 0; })) << "the connection stays open";
}

TEST_F(HttpStreamTest, AnExchangeThatGetsNothingOfABusyLinkIsGivenUpOnlyOnceTheLinkFallsSilent) {
    if (!canRunPastHeldReplies())
        return;
    // Ten pictures come at once over one slow link, where one of them may get nothing for a while.
    TestServer slowHost;
    // On a server of its own, so that the releases below feed the busy stream only and this reply
    // stays held throughout.
    slowHost.serve("/", Reply::with("late").held());
    constexpr qsizetype SIZE = 30 * 16 * 1024;
    server.serve("/", Reply::with(QByteArray(SIZE, 'x')).held());
    HttpStream busy;
    qsizetype received = 0;
    std::optional<double> completedAt;
    busy.received.add(this, [&](const QByteArray& chunk) { received += chunk.size(); });
    busy.completed.add(this, [&] { completedAt = sandbox.clock.now(); });
    sandbox.clock.setWaitsForOutside(false);
    busy.load({server.url()});
    stream->load({slowHost.url()});
    ASSERT_TRUE(sandbox.clock.waitUntil([&] { return server.numHeld() == 1 && slowHost.numHeld() == 1; }));

    // Sends 16 kB each second for about thirty seconds, three times what a silent exchange is
    // allowed, while the other stream receives nothing.
    while (!completedAt) {
        sandbox.clock.advance(1000);
        const qsizetype before = received;
        server.release(16 * 1024);
        ASSERT_TRUE(sandbox.clock.waitUntil([&] { return completedAt || received > before; }));
    }
    EXPECT_EQ(outcome, "") << "at 16 kB/s";
    sandbox.clock.advance(9'000);
    EXPECT_EQ(outcome, "") << "the link fell silent 9 s ago";
    // Twenty seconds of silence in all: up to ten until the window in which the link last moved
    // runs out, and ten more for the exchange itself.
    sandbox.clock.advance(11'000);
    EXPECT_THAT(outcome, HasSubstr("failed: No answer for 10 seconds"))
        << "two windows at most, the link's last one and its own";
}

TEST_F(HttpStreamTest, RedirectsThatEachComeLateGetNoMoreTimeThanTheFirst) {
    if (!canRunPastHeldReplies())
        return;
    // Qt may send a hop's request again on another connection, and the second may come only after the answer has been
    // let go. So each hop has a path of its own, and once its answer is let go, any request for it gets that at once.
    int released = 0;
    server.serve("/hop", [&](const TestServer::Request& request) {
        const int hop = request.path.section("hop", 1).toInt();
        const Reply redirect = Reply::redirectTo(QString("/hop%1").arg(hop + 1));
        return hop <= released ? redirect : redirect.held();
    });
    sandbox.clock.setWaitsForOutside(false);
    stream->load({server.url("hop1")});
    for (int hop = 1; outcome.empty() && hop <= 5; ++hop) {
        // What is held now is this hop's answer.
        ASSERT_TRUE(sandbox.clock.waitUntil([&] { return server.numHeld() > 0; })) << "hop " << hop;
        sandbox.clock.advance(9'000);
        released = hop;
        server.release();
    }
    EXPECT_THAT(outcome, HasSubstr("failed: No answer for 10 seconds"));
    // The first redirect is let go at 9 s and the second at 18 s. Failure at 19 s is ten seconds
    // after the first, so the second has bought no extra time.
    EXPECT_EQ(endedAt, 19'000);
}

TEST(HttpStreamMemory, ReadsABodyNoFasterThanItIsTakenSoThatAnySizeTakesLittleMemory) {
    constexpr qint64 SIZE = 64 << 20;
    Sandbox sandbox;
    Firehose server(Firehose::Framing::Announced, SIZE);
    HttpStream stream;
    qint64 received = 0;
    double growth = 0;
    stream.received.add(&stream, [&](const QByteArray& chunk) {
        if (received == 0) {
            // The app's thread is busy: what arrives meanwhile waits in memory, unless reading stops.
            const double before = residentMegabytes();
            // Runs inside the listener and blocks the app's thread until the server has sent
            // everything or can send no more. Memory is compared across that wait, on the first
            // chunk only.
            server.waitUntilSentOrRefused();
            growth = residentMegabytes() - before;
        }
        received += chunk.size();
    });
    bool completed = false;
    stream.completed.add(&stream, [&] { completed = true; });
    stream.load({server.url()});
    ASSERT_TRUE(sandbox.clock.waitUntil([&] { return completed; }));
    EXPECT_EQ(received, SIZE);
    EXPECT_LT(growth, 16) << "megabytes while " << SIZE / (1 << 20) << " were sent";
}

TEST_F(HttpStreamTest, MayBeDestroyedByItsListener) {
    server.serve("/", Reply::with(QByteArray(300'000, 'x')));
    // The stream is deleted while it is still calling its listener, so it may not touch its own
    // members once that call returns. No end is reported either.
    stream->received.add(this, [this] { stream.reset(); });
    EXPECT_EQ(fetch({server.url()}), "");
}

TEST_F(HttpStreamTest, HandsOverWhatStillWaitsInTheBufferAsTheReplyEnds) {
    constexpr qsizetype LIMIT = 64 * 1024;
    const QByteArray full(LIMIT, 'x');
    server.serve("/announced", Reply::with(full));
    server.serve("/chunked", Reply::chunked(full, 1000));
    server.serve("/over", Reply::chunked(full + 'x', 1000));
    const BodiesLeftUnread unread;
    stream->setSizeLimit(LIMIT);
    for (const char* path : {"announced", "chunked"}) {
        EXPECT_EQ(fetch({server.url(path)}), "completed") << path;
        EXPECT_TRUE(body == full) << path << ": " << body.size() << " bytes";
        EXPECT_EQ(unread.bytesAtEnd, LIMIT) << path << ": all of it was still in the buffer";
    }
    EXPECT_THAT(fetch({server.url("over")}), HasSubstr("failed: The answer is larger than 64 kB"));

    // A listener may start another exchange, or end this one, as it takes the last bytes.
    stream->received.addOnce(this, [&] { stream->load({server.url("chunked")}); });
    EXPECT_EQ(fetch({server.url("announced")}), "completed");
    EXPECT_TRUE(body == full + full) << body.size() << " bytes";
    stream->received.addOnce(this, [this] { stream->close(); });
    EXPECT_EQ(fetch({server.url("announced")}), "");
    // Has to be the last exchange of the test, since the stream no longer exists afterwards.
    stream->received.addOnce(this, [this] { stream.reset(); });
    EXPECT_EQ(fetch({server.url("announced")}), "");
}

TEST_F(HttpStreamTest, ABodyLargerThanItsLimitFailsOnceItIsAnnouncedOrPassed) {
    constexpr qsizetype LIMIT = 64 * 1024;
    const QByteArray full(LIMIT, 'x');
    const QByteArray head = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    // Each way of marking the end of a body is tried one byte over the limit and exactly at it.
    // The packed answer is small on the wire, so the limit must count unpacked bytes.
    const std::tuple<const char*, Reply, bool> cases[] = {
        {"announced, its body held back", Reply::with(full + 'x').holdingBack(LIMIT + 1), false},
        {"chunked", Reply::chunked(full + 'x', 1000), false},
        {"until the hang-up", Reply::raw(head + full + 'x'), false},
        {"unpacked", Reply::with(gzippedZeros(1), 200, "Content-Encoding: gzip\r\n"), false},
        {"announced, at the limit", Reply::with(full), true},
        {"chunked, at the limit", Reply::chunked(full, 1000), true},
        {"until the hang-up, at the limit", Reply::raw(head + full), true},
    };
    for (const auto& [name, reply, fits] : cases) {
        SCOPED_TRACE(name);
        server.serve("/", reply);
        stream->setSizeLimit(LIMIT);
        const std::string how = fetch({server.url()});
        if (fits) {
            EXPECT_EQ(how, "completed");
            EXPECT_EQ(body, full);
        } else {
            EXPECT_THAT(how, HasSubstr("failed: The answer is larger than 64 kB"));
            // An announced length that is too large fails on the head alone, before any body.
            // Otherwise the listener may have been given up to the limit, but not a byte more.
            EXPECT_LE(body.size(), reply.heldBack > 0 ? 0 : LIMIT) << "received before the failure";
        }
    }
    EXPECT_EQ(server.numHeld(), 0) << "the body held back is never waited for";
}

} // namespace
} // namespace dorplet
