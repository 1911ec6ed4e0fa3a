/*
 * Checks how the virtual clock gets on with network traffic, which takes real time. Streams load
 * from a `TestServer`, which can hold replies back, or from a peer that answers late. Once told
 * not to wait for the outside, the clock may run past a held reply but has to stand still while
 * data is on its way. `canRunPastHeldReplies` finds out whether this machine can tell the two
 * apart, and the last test takes away its sources of knowledge one at a time.
 */
#include "platform/runtime/HttpStream.h"

#include "support/Sandbox.h"
#include "support/TestServer.h"

#include <QScopeGuard>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <list>
#include <sys/syscall.h>

namespace dorplet {
namespace {

using Reply = TestServer::Reply;
using testing::HasSubstr;
using testing::ThrowsMessage;
using namespace std::chrono_literals;

/// A peer that answers every request a real `delay` after it came, as a busy machine may.
class LatePeer {
public:
    explicit LatePeer(std::chrono::milliseconds delay) {
        // No port is named, so the system picks a free one, which `url()` reads back.
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::newConnection, [this, delay] {
            QTcpSocket* socket = _server.nextPendingConnection();
            // The socket is the timer's context, so the answer is dropped if the socket is
            // destroyed before the delay is over.
            QTimer::singleShot(delay, socket, [socket] {
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nlate");
                socket->disconnectFromHost();
            });
        });
    }

    QString url() const { return QString("http://127.0.0.1:%1/").arg(_server.serverPort()); }

private:
    QTcpServer _server;
};

struct WaitingForOutside : testing::Test {
    struct Outcome {
        std::string what;
        // In milliseconds of virtual time. It stays at -1, and `what` stays empty, until the
        // stream completes or fails.
        double at = -1;
    };

    /// Loads `url` on a stream of its own.
    const Outcome& load(const QString& url) {
        // The listeners and the caller keep references to this element. They stay valid through
        // later loads because a `std::list` does not move its elements.
        auto& [stream, outcome] = streams.emplace_back(std::make_unique<HttpStream>(), Outcome());
        stream->completed.add(&*stream, [&] { outcome = {"completed", sandbox.clock.now()}; });
        stream->failed.add(&*stream, [&](const QString& reason) {
            outcome = {reason.toStdString(), sandbox.clock.now()};
        });
        stream->load({url});
        return outcome;
    }

    Sandbox sandbox;
    TestServer server;
    // Declared last, so that the streams are destroyed before the server and the clock they use.
    std::list<std::pair<std::unique_ptr<HttpStream>, Outcome>> streams;
};

TEST_F(WaitingForOutside, TimeRunsOnPastAHeldReplyButNotPastARealOneOnItsWay) {
    // The call itself reports the skip or the failure, so the test just has to leave.
    if (!canRunPastHeldReplies())
        return;
    const LatePeer late(300ms);
    server.serve("/", Reply::with("held").held());
    sandbox.clock.setWaitsForOutside(false);
    const Outcome& held = load(server.url());
    const Outcome& onItsWay = load(late.url());
    sandbox.clock.advance(30'000);
    EXPECT_EQ(onItsWay.what, "completed");
    // The answer took 300 ms of real time, yet the clock still stood at 0 when it arrived.
    EXPECT_EQ(onItsWay.at, 0);
    EXPECT_THAT(held.what, testing::StartsWith("No answer for 10 seconds"));
    // With nothing else on its way, time ran on to the stall limit, which lies within the 30
    // seconds of the advance.
    EXPECT_EQ(held.at, HttpStream::STALL_LIMIT);
}

TEST_F(WaitingForOutside, TimeWaitsForWhatAHeldReplyLetsGoToBeRead) {
    if (!canRunPastHeldReplies())
        return;
    // 4 MiB in steps of 16 KiB make 256 steps.
    constexpr qsizetype SIZE = 4 << 20, STEP = 16 << 10;
    server.serve("/", Reply::with(QByteArray(SIZE, 'x')).holdingBack(SIZE));
    sandbox.clock.setWaitsForOutside(false);
    const Outcome& outcome = load(server.url());
    // The request has to reach the server before there is anything to release.
    ASSERT_TRUE(sandbox.clock.waitUntil([&] { return server.numHeld() == 1; }));
    // Each step brings far more than the pace asks for, just before the window ends.
    constexpr double PERIOD = HttpStream::STALL_LIMIT - 1;
    // An early failure also fills `what` and ends the loop, so the checks below show its reason.
    for (int step = 1; outcome.what.empty() && step <= SIZE / STEP; ++step) {
        server.release(STEP);
        sandbox.clock.advance(PERIOD);
    }
    EXPECT_EQ(outcome.what, "completed");
    // The first step is released at time 0, so step 256 comes after 255 periods. Completion at
    // exactly that time means that the clock waited for the data to be read before it moved.
    EXPECT_EQ(outcome.at, (SIZE / STEP - 1) * PERIOD);
}

/// What `canRunPastHeldReplies` reports, with `DORPLET_NO_SKIPS` set or not.
std::vector<testing::TestPartResult> probe(bool noSkips) {
    constexpr auto NO_SKIPS = "DORPLET_NO_SKIPS";
    // `qgetenv` gives an empty value for an unset variable as well as for an empty one, so this is
    // kept separately for restoring.
    const bool wasSet = qEnvironmentVariableIsSet(NO_SKIPS);
    const QByteArray before = qgetenv(NO_SKIPS);
    const auto restoring = qScopeGuard([&] { wasSet ? qputenv(NO_SKIPS, before) : qunsetenv(NO_SKIPS); });
    noSkips ? qputenv(NO_SKIPS, "1") : qunsetenv(NO_SKIPS);
    testing::TestPartResultArray reports;
    {
        // While the reporter lives, results from this thread go into `reports` and not to the test
        // that is running. The block ends it before they are read.
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reports);
        // If the missing thing goes unnoticed, this puts a failure without the expected reason
        // into the reports.
        if (canRunPastHeldReplies())
            ADD_FAILURE() << "time may run on";
    }
    // The array cannot be copied out of the function, so its results are.
    std::vector<testing::TestPartResult> results;
    for (int index = 0; index < reports.size(); ++index)
        results.push_back(reports.GetTestPartResult(index));
    return results;
}

TEST(WhatTheServersCannotTell, SkipsOrFailsTheTestWithTheReasonAndFailsTheClockAtOnceWhereItShows) {
    // Each case takes away one thing, and needs the rest.
    if (!canRunPastHeldReplies())
        return;
    // Folders of tasks with one thread of Qt's network access, whose system call reads as `call`.
    const QTemporaryDir unreadable, ending, elsewhere, running;
    // Lays out a folder as Linux does for the threads of a process, with the name in `comm` and
    // the current call in `syscall`. Without `call` the second file is left out, which is the case
    // of a call that cannot be read.
    const auto networkThread = [](const QTemporaryDir& tasks, const QByteArray& call = {}) {
        File(tasks.filePath("1/comm")).write("QNetworkAccessManager thread\n");
        if (!call.isEmpty())
            File(tasks.filePath("1/syscall")).write(call);
        return tasks.path();
    };
    // Called between the listing and the read, this removes the thread's folder as if the thread
    // had just ended.
    const auto end = [](const QString& task) { QDir(task).removeRecursively(); };
    // System call numbers differ between processor architectures, so this one comes from the
    // system's header.
    const QByteArray otherWait = QByteArray::number(SYS_epoll_pwait);
    const struct {
        const char* what;
        TestServer::Lookouts lookouts;
        std::string reason;
    } lacks[] = {
        {"no socket diagnostics", {.diagnostics = NETLINK_UNUSED}, "socket diagnostics do not answer: Protocol not"},
        {"no answer", {.diagnostics = NETLINK_USERSOCK}, "socket diagnostics do not answer: Connection refused"},
        {"no network thread", {.networkThreads = "QNetworkAccessX"}, "whose name begins with QNetworkAccessX"},
        {"a system call that cannot be read",
         {.tasks = networkThread(unreadable)},
         "/1/syscall cannot be read: No such file"},
        {"a network thread that ends between the listing and the read",
         {.tasks = networkThread(ending), .beforeReadingCall = end},
         "is found in " + ending.path().toStdString()},
        {"an idle wait that is not a poll",
         {.tasks = networkThread(elsewhere, otherWait + " 0x3 0x7ffc0 0x10 0xffffffff 0x0 0x8 0x7ffb0 0x7f120\n")},
         "network thread waits in system call " + otherWait.toStdString() + ","},
        {"a network thread that keeps running",
         {.tasks = networkThread(running, "running\n")},
         "thread keeps running,"},
    };
    for (const auto& [what, lookouts, reason] : lacks) {
        SCOPED_TRACE(what);
        TestServer::lookouts = lookouts;
        // The lookouts are static and shared with later tests. The guard resets them even when an
        // `ASSERT` leaves the function early.
        const auto restoring = qScopeGuard([] { TestServer::lookouts = {}; });
        // The same lack has to skip the test by default and to fail it when skips are forbidden.
        for (const bool noSkips : {false, true}) {
            const std::vector<testing::TestPartResult> reports = probe(noSkips);
            ASSERT_EQ(reports.size(), 1);
            EXPECT_EQ(reports[0].type(),
                      noSkips ? testing::TestPartResult::kNonFatalFailure : testing::TestPartResult::kSkip);
            EXPECT_THAT(reports[0].message(), HasSubstr(reason));
        }

        Sandbox sandbox;
        TestServer server;
        // Two of the four bytes stay held, so the clock has a reply to run past and must find out
        // whether it may. It has to throw with the same reason instead of waiting or guessing.
        server.serve("/", Reply::with("held").holdingBack(2));
        HttpStream stream;
        stream.load({server.url()});
        sandbox.clock.setWaitsForOutside(false);
        ASSERT_TRUE(sandbox.clock.waitUntil([&] { return server.numHeld() == 1; }));
        EXPECT_THAT([&] { sandbox.clock.advance(1'000); }, ThrowsMessage<Error>(HasSubstr(reason)));
    }
}

} // namespace
} // namespace dorplet
