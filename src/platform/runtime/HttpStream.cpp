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

bool isSuccess(int status) {
    return status / 100 == 2;
}

} // namespace

HttpStream::HttpStream() = default;

HttpStream::~HttpStream() {
    close();
}

void HttpStream::load(const HttpRequest& request) {
    close();
    _target = request.target();
    _bytesLoaded = _bytesTotal = 0;
    if (!isWebAddress(_target)) {
        _timer.once(0, [this] { fail("Not an http or https address"); });
        return;
    }

    const auto seat = Scheduler::current().attached<ConnectionPools>().takeSeat();
    _poolSeat = seat.ticket;
    _awaiting = Scheduler::current().awaitOutside();
    _reply = send(seat.manager, _target, request);
    _reply->setReadBufferSize(READ_BUFFER_SIZE);
    if (request.method != "GET")
        QObject::connect(_reply, &QNetworkReply::uploadProgress, &_listener, [this] { watchForStall(); });
    QObject::connect(_reply, &QNetworkReply::metaDataChanged, &_listener, [this] { watchForStall(); });
    QObject::connect(_reply, &QNetworkReply::readyRead, &_listener, [this] { readBody(); });
    QObject::connect(_reply, &QNetworkReply::finished, &_listener, [this] { finish(); });
    watchForStall();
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

void HttpStream::watchForStall() {
    _timer.once(STALL_LIMIT, [this] { fail(QString("No answer for %1 seconds").arg(STALL_LIMIT / 1000)); });
}

void HttpStream::readBody() {
    if (!isSuccess(status()))
        return finish();
    watchForStall();
    _bytesTotal = _reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    const Watch alive = watch();
    const QByteArray chunk = _reply->readAll();
    // Reading unpacks a compressed body, which can end the exchange on the spot.
    if (alive.expired() || !_reply)
        return;
    _bytesLoaded += chunk.size();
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
        return fail(_reply->errorString());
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
