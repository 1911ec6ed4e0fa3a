#pragma once

#include "platform/core/VirtualScheduler.h"
#include "support/PortHolder.h"

#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <map>
#include <optional>

namespace dorplet {

/// A real HTTP server on loopback that answers as it is told to. It runs on the test's thread, while virtual time
/// waits.
///
/// Time stands still for as long as a reply is held, unless the clock is told `setWaitsForOutside(false)`: then it
/// runs on while every exchange in flight is one whose reply a server holds, and all that the servers have sent has
/// been read.
class TestServer {
public:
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
    };

    struct Reply {
        static Reply with(const QByteArray& body, int status = 200, const QByteArray& headerLines = {});
        static Reply redirectTo(const QString& location);
        /// Sends these bytes as they are, and hangs up.
        static Reply raw(const QByteArray& bytes) { return {bytes, true}; }
        /// Sends the body in chunks of `chunkSize` bytes, without announcing its length.
        static Reply chunked(const QByteArray& body, qsizetype chunkSize);
        /// Sends the first `count` chunks of `chunked`, and hangs up after the size of the next but before its line
        /// end: a cut between two chunks that Qt's HTTP/1 client takes for the end of the body.
        static Reply chunkedCutAfter(qsizetype count, const QByteArray& body, qsizetype chunkSize);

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
    /// The same, less those that Qt sent again on its own: a GET whose connection closes under it before any answer
    /// goes out again on another, and so at times does one that a redirect has just answered. Such a copy comes at the
    /// moment of virtual time of the first, which stands still while an answer is awaited, whereas the app's own
    /// attempts are a pause apart.
    QList<Request> attempts(const QString& prefix = "/") const;
    void forgetRequests() { _requests.clear(); }

private:
    struct Outgoing {
        QPointer<QTcpSocket> socket;
        Reply rest;
        /// Until the client is seen to have read all that was sent.
        bool mayBeUnread = false;
    };

    void accept();
    Reply answer(const Request& request) const;
    void send(Outgoing outgoing);
    static bool isHolding(const Outgoing& outgoing);
    /// Whether what was sent may still wait to be read, at the client or here.
    bool isSending();

    QTcpServer _server;
    quint16 _port;
    std::optional<PortHolder> _portHolder;
    std::map<QString, Handler> _handlers;
    QList<Request> _requests;
    std::vector<Outgoing> _held;
    static inline std::vector<TestServer*> _live;
};

} // namespace dorplet
