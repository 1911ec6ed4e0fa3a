#include "platform/runtime/HttpStream.h"

#include "support/Sandbox.h"
#include "support/TestServer.h"

#include <QTimer>
#include <list>

namespace dorplet {
namespace {

using Reply = TestServer::Reply;
using namespace std::chrono_literals;

/// A peer that answers every request a real `delay` after it came, as a busy machine may.
class LatePeer {
public:
    explicit LatePeer(std::chrono::milliseconds delay) {
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::newConnection, [this, delay] {
            QTcpSocket* socket = _server.nextPendingConnection();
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
        double at = -1;
    };

    /// Loads `url` on a stream of its own.
    const Outcome& load(const QString& url) {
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
    std::list<std::pair<std::unique_ptr<HttpStream>, Outcome>> streams;
};

TEST_F(WaitingForOutside, TimeRunsOnPastAHeldReplyButNotPastARealOneOnItsWay) {
    const LatePeer late(300ms);
    server.serve("/", Reply::with("held").held());
    sandbox.clock.setWaitsForOutside(false);
    const Outcome& held = load(server.url());
    const Outcome& onItsWay = load(late.url());
    sandbox.clock.advance(30'000);
    EXPECT_EQ(onItsWay.what, "completed");
    EXPECT_EQ(onItsWay.at, 0);
    EXPECT_THAT(held.what, testing::StartsWith("No answer for 10 seconds"));
    EXPECT_EQ(held.at, HttpStream::STALL_LIMIT);
}

TEST_F(WaitingForOutside, TimeWaitsForWhatAHeldReplyLetsGoToBeRead) {
    constexpr qsizetype SIZE = 4 << 20, STEP = 16 << 10;
    server.serve("/", Reply::with(QByteArray(SIZE, 'x')).holdingBack(SIZE));
    sandbox.clock.setWaitsForOutside(false);
    const Outcome& outcome = load(server.url());
    ASSERT_TRUE(sandbox.clock.waitUntil([&] { return server.numHeld() == 1; }));
    // Each step brings far more than the pace asks for, just before the window ends.
    constexpr double PERIOD = HttpStream::STALL_LIMIT - 1;
    for (int step = 1; outcome.what.empty() && step <= SIZE / STEP; ++step) {
        server.release(STEP);
        sandbox.clock.advance(PERIOD);
    }
    EXPECT_EQ(outcome.what, "completed");
    EXPECT_EQ(outcome.at, (SIZE / STEP - 1) * PERIOD);
}

} // namespace
} // namespace dorplet
