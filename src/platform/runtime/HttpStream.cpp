#include "platform/runtime/HttpStream.h"

#include "platform/core/FramePacer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace dorplet {

namespace {

/// A network manager opens six connections to a host at most and makes further requests wait, so there are as many
/// managers as it takes for every request to be in flight.
class ConnectionPools {
public:
    struct Seat {
        QNetworkAccessManager& manager;
        std::shared_ptr<void> ticket;
    };

    Seat takeSeat() {
        auto pool = std::ranges::find_if(_pools, &Pool::hasRoom);
        Pool& chosen = pool == _pools.end() ? _pools.emplace_back() : *pool;
        return {chosen.manager, chosen.tickets};
    }

private:
    struct Pool {
        bool hasRoom() const { return tickets.use_count() - 1 < 6; }

        QNetworkAccessManager manager;
        std::shared_ptr<void> tickets = std::make_shared<char>();
    };

    std::deque<Pool> _pools;
};

QNetworkReply* send(QNetworkAccessManager& manager, const QUrl& target, const HttpRequest& request) {
    // The default redirect policy follows to http and https only, and never from https to http.
    QNetworkRequest outgoing(target);
    if (request.method == "GET")
        return manager.get(outgoing);
    outgoing.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return manager.sendCustomRequest(outgoing, request.method.toLatin1(), request.encodedData());
}

/// The bytes that every exchange has moved, either way. Exchanges in flight together share one link, where each may get
/// little of it for a while.
struct LinkTraffic {
    qint64 bytes = 0;
};

LinkTraffic& linkTraffic() {
    return Scheduler::current().attached<LinkTraffic>();
}

bool isSuccess(int status) {
    return status / 100 == 2;
}

/// Qt leaves the detail after the colon empty at times, as in "Decompression failed: ".
QString errorText(const QNetworkReply& reply) {
    QString text = reply.errorString().trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text;
}

} // namespace

HttpStream::HttpStream() = default;

HttpStream::~HttpStream() {
    close();
}

void HttpStream::load(const HttpRequest& request) {
    close();
    _target = request.target();
    _bytesLoaded = _bytesTotal = _bytesSent = 0;
    _hasHead = false;
    if (!isWebAddress(_target)) {
        _timer.once(0, [this] { fail("Not an http or https address"); });
        return;
    }

    const auto seat = Scheduler::current().attached<ConnectionPools>().takeSeat();
    _poolSeat = seat.ticket;
    _awaiting = Scheduler::current().awaitOutside();
    _reply = send(seat.manager, _target, request);
    _reply->setReadBufferSize(READ_BUFFER_SIZE);
    _isSending = request.method != "GET";
    if (_isSending)
        QObject::connect(_reply, &QNetworkReply::uploadProgress, &_listener,
                         [this](qint64 bytesSent, qint64 bytesTotal) { sent(bytesSent, bytesTotal); });
    QObject::connect(_reply, &QNetworkReply::metaDataChanged, &_listener, [this] { headArrived(); });
    QObject::connect(_reply, &QNetworkReply::readyRead, &_listener, [this] { readBody(); });
    // Some errors never lead to `finished`: a body that Qt refuses to unpack, for one.
    QObject::connect(_reply, &QNetworkReply::errorOccurred, &_listener, [this] { finish(); });
    QObject::connect(_reply, &QNetworkReply::finished, &_listener, [this] { finish(); });
    openWindow();
}

void HttpStream::close() {
    _timer.stop();
    _poolSeat.reset();
    _awaiting.reset();
    if (QNetworkReply* reply = std::exchange(_reply, nullptr)) {
        QObject::disconnect(reply, nullptr, &_listener, nullptr);
        // Deleting a reply aborts it.
        reply->deleteLater();
    }
}

void HttpStream::openWindow() {
    _bytesInWindow = 0;
    _linkBytesAtWindow = linkTraffic().bytes;
    _timer.once(STALL_LIMIT, [this] { failForPace(); });
}

void HttpStream::count(qint64 bytes) {
    linkTraffic().bytes += bytes;
    _bytesInWindow += bytes;
    if (_bytesInWindow >= PACE_FLOOR)
        openWindow();
}

void HttpStream::sent(qint64 bytesSent, qint64 bytesTotal) {
    // A redirect sends the request again from its start.
    count(std::max<qint64>(0, bytesSent - std::exchange(_bytesSent, bytesSent)));
    if (_isSending && bytesSent == bytesTotal) {
        // The wait for the answer begins.
        _isSending = false;
        openWindow();
    }
}

void HttpStream::headArrived() {
    _isSending = false;
    // Each redirect brings a head of its own, and one that comes late after another gets no more time.
    if (!std::exchange(_hasHead, true))
        openWindow();
}

void HttpStream::failForPace() {
    // Pictures come many at once, and the link that they share is slow only when all of them together fall below the
    // floor: until then, one that gets little or nothing of it waits its turn.
    if (linkTraffic().bytes - _linkBytesAtWindow >= PACE_FLOOR)
        return openWindow();
    const double seconds = STALL_LIMIT / 1000;
    if (_bytesInWindow == 0)
        return fail(QString("No answer for %1 seconds").arg(seconds));
    const QString what = _isSending ? "went out" : "came";
    fail(QString("Less than %1 kB %2 in %3 seconds").arg(PACE_FLOOR / 1024).arg(what).arg(seconds));
}

void HttpStream::readBody() {
    if (!isSuccess(status()))
        return finish();
    _bytesTotal = _reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    const Watch alive = watch();
    const QByteArray chunk = _reply->readAll();
    // Should Qt report an error from inside the read, the exchange has ended.
    if (alive.expired() || !_reply)
        return;
    _bytesLoaded += chunk.size();
    count(chunk.size());
    received.dispatch(chunk);
}

/// A body of announced length that is cut short ends in an error. A chunked one, or one that runs until the hang-up,
/// may not: a hang-up between two chunks, and now and then one within a chunk, can pass for the end. Whoever reads such
/// a body checks that it is whole, as the catalogue's JSON does by parsing and a picture by walking its format to its
/// end.
void HttpStream::finish() {
    if (status() != 0 && !isSuccess(status()))
        return fail(QString("The server answered with status %1").arg(status()));
    if (_reply->error() != QNetworkReply::NoError)
        return fail(errorText(*_reply));
    if (status() == 0)
        return fail("The answer was not HTTP");
    close();
    Scheduler::current().attached<FramePacer>().replyArrived();
    completed.dispatch();
}

int HttpStream::status() const {
    return _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

void HttpStream::fail(const QString& reason) {
    const QString address = _target.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    close();
    failed.dispatch(QString("%1 (%2)").arg(reason, address));
}

} // namespace dorplet
