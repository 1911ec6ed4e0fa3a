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

/// Redirects are followed here rather than by Qt, which goes on taking in the body of a redirected answer that has
/// been aborted, as fast as it comes and without a bound.
QNetworkReply* send(QNetworkAccessManager& manager, const HttpHop& hop) {
    QNetworkRequest outgoing(hop.address);
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (hop.method == "GET")
        return manager.get(outgoing);
    outgoing.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return manager.sendCustomRequest(outgoing, hop.method.toLatin1(), hop.body);
}

/// A redirect that names where to go; any other is answered as its status.
bool isRedirect(const QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool redirects = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    return redirects && reply.hasRawHeader("Location");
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

/// "64 MB", "512 kB" or "100 bytes", whichever is whole.
QString sizeText(qint64 bytes) {
    constexpr qint64 KILOBYTE = 1024, MEGABYTE = KILOBYTE * KILOBYTE;
    if (bytes >= MEGABYTE && bytes % MEGABYTE == 0)
        return QString("%1 MB").arg(bytes / MEGABYTE);
    if (bytes >= KILOBYTE && bytes % KILOBYTE == 0)
        return QString("%1 kB").arg(bytes / KILOBYTE);
    return QString("%1 bytes").arg(bytes);
}

} // namespace

std::variant<HttpHop, QString> redirectedHop(const HttpHop& from, int status, const QByteArray& location) {
    const QUrl next = from.address.resolved(QUrl::fromEncoded(location));
    if (!isWebAddress(next))
        return "Redirected to an address that is not http or https";
    if (from.address.scheme() == "https" && next.scheme() != "https")
        return "Redirected from https to http";
    if (status == 307 || status == 308)
        return HttpHop{next, from.method, from.body};
    return HttpHop{next, "GET", {}};
}

HttpStream::HttpStream() = default;

HttpStream::~HttpStream() {
    close();
}

void HttpStream::load(const HttpRequest& request) {
    close();
    _target = request.target();
    _bytesLoaded = _bytesTotal = _bytesSent = 0;
    _hasHead = false;
    _numRedirects = 0;
    if (!isWebAddress(_target)) {
        _timer.once(0, [this] { fail("Not an http or https address"); });
        return;
    }

    const auto seat = Scheduler::current().attached<ConnectionPools>().takeSeat();
    _manager = &seat.manager;
    _poolSeat = seat.ticket;
    _awaiting = Scheduler::current().awaitOutside();
    sendTo({_target, request.method, request.method == "GET" ? QByteArray() : request.encodedData()});
    openWindow();
}

void HttpStream::sendTo(const HttpHop& hop) {
    _hop = hop;
    _reply = send(*_manager, hop);
    _reply->setReadBufferSize(READ_BUFFER_SIZE);
    _isSending = hop.method != "GET";
    if (_isSending)
        QObject::connect(_reply, &QNetworkReply::uploadProgress, &_listener,
                         [this](qint64 bytesSent, qint64 bytesTotal) { sent(bytesSent, bytesTotal); });
    QObject::connect(_reply, &QNetworkReply::metaDataChanged, &_listener, [this] { headArrived(); });
    QObject::connect(_reply, &QNetworkReply::readyRead, &_listener, [this] { readBody(); });
    // Some errors never lead to `finished`: a body that Qt refuses to unpack, for one.
    QObject::connect(_reply, &QNetworkReply::errorOccurred, &_listener, [this] { finish(); });
    QObject::connect(_reply, &QNetworkReply::finished, &_listener, [this] { finish(); });
}

/// Goes on at once, without waiting for the body of the redirect.
void HttpStream::redirect() {
    const auto next = redirectedHop(_hop, status(), _reply->rawHeader("Location"));
    if (const QString* refusal = std::get_if<QString>(&next))
        return fail(*refusal);
    if (++_numRedirects > MAX_REDIRECTS)
        return fail("Too many redirects");
    dropReply();
    sendTo(std::get<HttpHop>(next));
}

void HttpStream::close() {
    _timer.stop();
    _poolSeat.reset();
    _awaiting.reset();
    dropReply();
}

void HttpStream::dropReply() {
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
    if (isRedirect(*_reply))
        return redirect();
    if (isSuccess(status()))
        failsForSize();
}

bool HttpStream::failsForSize() {
    const qint64 announced = _reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (std::max(announced, _bytesLoaded) <= _sizeLimit)
        return false;
    fail("The answer is larger than " + sizeText(_sizeLimit));
    return true;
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
    if (failsForSize())
        return;
    count(chunk.size());
    received.dispatch(chunk);
}

/// Whatever of the body still waits in the reply's buffer is handed over first. A body of announced length that is cut
/// short fails: Qt says so as a rule, but under load now and then reports it complete, so its length is checked here. A
/// chunked one, or one that runs until the hang-up, has no length to check: a hang-up between two chunks, and now and
/// then one within a chunk, can pass for the end. Whoever reads such a body checks that it is whole, as the catalogue's
/// JSON does by parsing and a picture by walking its format to its end.
void HttpStream::finish() {
    if (isRedirect(*_reply))
        return redirect();
    if (status() != 0 && !isSuccess(status()))
        return fail(QString("The server answered with status %1").arg(status()));
    if (_reply->error() != QNetworkReply::NoError)
        return fail(errorText(*_reply));
    if (status() == 0)
        return fail("The answer was not HTTP");
    if (_reply->bytesAvailable() > 0) {
        const Watch alive = watch();
        const QNetworkReply* reply = _reply;
        readBody();
        // The body may have passed the size limit, or a listener closed, reloaded or destroyed the stream.
        if (alive.expired() || _reply != reply)
            return;
    }
    // A packed body counts the bytes that it unpacks to, which need not be as many as were announced.
    const qint64 announced = _reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (!_reply->hasRawHeader("Content-Encoding") && _bytesLoaded < announced)
        return fail(QString("The connection closed after %1 of %2 bytes").arg(_bytesLoaded).arg(announced));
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
