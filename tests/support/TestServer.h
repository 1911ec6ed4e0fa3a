#pragma once

#include "platform/core/VirtualScheduler.h"
#include "support/PortHolder.h"

#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <linux/netlink.h>
#include <map>
#include <optional>

namespace dorplet {

/// A real HTTP server on loopback that answers as it is told to. It runs on the test's thread, while virtual time
/// waits.
///
/// Time stands still for as long as a reply is held, unless the clock is told `setWaitsForOutside(false)`: then it
/// runs on while every exchange in flight is one whose reply a server holds, and all that the servers have sent has
/// been read. Where the machine does not let the servers tell what has been read, the clock fails at once with the
/// reason.
class TestServer {
public:
    /// Where the servers look to tell what the app has read. A test of the harness itself points them at what a
    /// machine may lack.
    struct Lookouts {
        /// The netlink protocol of the kernel's socket diagnostics, which tell what waits at the app's end.
        int diagnostics = NETLINK_SOCK_DIAG;
        /// The folder of this process's threads, which tells in what system call each waits.
        QString tasks = "/proc/self/task";
        /// How the names begin of the threads on which Qt's network access reads.
        QByteArray networkThreads = "QNetworkAccessM";
        /// Called with the folder of a network thread once it is listed, before its system call is read: a test of the
        /// harness ends the thread there.
        void (*beforeReadingCall)(const QString& task) = nullptr;

        bool operator==(const Lookouts&) const = default;
    };

    static Lookouts lookouts;

    struct Request {
        QString method;
        /// As sent, still percent-encoded, without the query.
        QString path;
        /// The decoded variables of the query and of a form in the body.
        QMap<QString, QString> fields;
        /// By lower-case name.
        QMap<QString, QString> headers;
        /// The virtual time at which it came; not a number where no sandbox lived.
        double at = 0;
        /// Sent again by Qt on its own. Where the server hangs up on a GET before any of its answer has gone out, Qt
        /// may send it once more on another connection, at the same moment of virtual time, which stands still while
        /// an answer is awaited. It does not always, so the app's own next attempt, a pause later, is no copy.
        bool isCopy = false;
    };

    struct Reply {
        static Reply with(const QByteArray& body, int status = 200, const QByteArray& headerLines = {});
        static Reply redirectTo(const QString& location, int status = 302);
        /// Sends these bytes as they are, and hangs up.
        static Reply raw(const QByteArray& bytes) { return {bytes, true}; }
        /// Sends the body in chunks of `chunkSize` bytes, without announcing its length.
        static Reply chunked(const QByteArray& body, qsizetype chunkSize);
        /// Sends the first `count` chunks of `chunked`, and hangs up after the size of the next but before its line
        /// end: a cut between two chunks that Qt's HTTP/1 client takes for the end of the body.
        static Reply chunkedCutAfter(qsizetype count, const QByteArray& body, qsizetype chunkSize);

        /// Adds to the head that the body is `length` bytes long, whatever its framing says.
        Reply announcing(qsizetype length) const;
        /// Hangs up with the last `count` bytes unsent.
        Reply cutShortBy(int count) const { return raw(bytes.chopped(count)); }
        /// Sends nothing until `release`.
        Reply held() const { return holdingBack(bytes.size()); }
        /// Keeps the last `count` bytes until `release`.
        Reply holdingBack(qsizetype count) const { return {bytes, hangsUp, count}; }

        QByteArray bytes;
        bool hangsUp = false;
        qsizetype heldBack = 0;
    };

    using Handler = std::function<Reply(const Request&)>;

    TestServer();
    ~TestServer();

    /// The base address, which ends in "/", followed by `path`.
    QString url(const QString& path = {}) const;

    /// Answers the paths that begin with `prefix` ("/files/"). The longest prefix wins; without one the answer is 404.
    void serve(const QString& prefix, Handler handler) { _handlers[prefix] = std::move(handler); }
    void serve(const QString& prefix, const Reply& reply);
    /// Forgets the answer given for exactly this prefix.
    void stopServing(const QString& prefix) { _handlers.erase(prefix); }
    /// Hangs up on everyone and refuses connections from now on. The port stays taken, so that no server started
    /// later answers at this address.
    void shutDown();

    /// The replies being held whose client is still there.
    int numHeld() const;
    /// What the servers that live now hold back, for the clock.
    static VirtualScheduler::KeptBack keptBack();
    /// Sends what is held: all of it, or at most `count` more bytes of each reply.
    void release(std::optional<qsizetype> count = {});

    /// The requests so far whose path begins with `prefix`.
    QList<Request> requests(const QString& prefix = "/") const;
    /// The same, less the copies.
    QList<Request> attempts(const QString& prefix = "/") const;
    void forgetRequests() { _requests.clear(); }

private:
    friend bool canRunPastHeldReplies();

    struct Outgoing {
        QPointer<QTcpSocket> socket;
        Reply rest;
        /// What is answered, for as long as none of the answer has gone out.
        std::optional<Request> unanswered;
        /// Until the client is seen to have read all that was sent.
        bool mayBeUnread = false;
    };

    /// What the machine lacks for the servers to tell what the app has read, if anything, as a request held in flight
    /// shows.
    static std::optional<QString> whatIsLacking();
    void accept();
    Reply answer(const Request& request) const;
    void send(Outgoing outgoing);
    /// Whether `request` is the copy of one hung up on unanswered, which it then stands for.
    bool takeHungUp(const Request& request);
    static bool isHolding(const Outgoing& outgoing);
    /// Whether what was sent may still wait to be read, at the client or here.
    bool isSending();

    QTcpServer _server;
    quint16 _port;
    std::optional<PortHolder> _portHolder;
    std::map<QString, Handler> _handlers;
    QList<Request> _requests;
    /// Hung up on unanswered, and not yet sent again.
    QList<Request> _hungUp;
    std::vector<Outgoing> _held;
    static inline std::vector<TestServer*> _live;
};

/// Whether the servers can tell on this machine what the app has read, as a test that tells the clock
/// `setWaitsForOutside(false)` needs. Where they cannot, the test is skipped with the reason, or fails with
/// `DORPLET_NO_SKIPS` set:
///
///     if (!canRunPastHeldReplies())
///         return;
bool canRunPastHeldReplies();

} // namespace dorplet
