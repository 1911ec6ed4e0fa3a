#include "support/TestServer.h"

#include "support/Sandbox.h"

#include <QUrlQuery>

namespace dorplet {

namespace {

void readFields(QByteArray form, QMap<QString, QString>& fields) {
    for (const auto& [name, value] : QUrlQuery(form.replace('+', ' ')).queryItems(QUrl::FullyDecoded))
        fields[name] = value;
}

/// Takes the next request off the socket, once all of it has come.
std::optional<TestServer::Request> takeRequest(QTcpSocket& socket) {
    const QByteArray bytes = socket.peek(socket.bytesAvailable());
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return {};

    QStringList lines = QString::fromLatin1(bytes.left(headEnd)).split("\r\n");
    const QString firstLine = lines.takeFirst();
    const QString target = firstLine.section(u' ', 1, 1);
    TestServer::Request request{firstLine.section(u' ', 0, 0), target.section(u'?', 0, 0)};
    // A server may hear from an app whose sandbox has gone, as when a test kills one.
    request.at = sandboxClock ? sandboxClock->now() : std::numeric_limits<double>::quiet_NaN();
    for (const QString& line : lines)
        request.headers[line.section(u':', 0, 0).toLower()] = line.section(u':', 1).trimmed();

    const qsizetype bodyStart = headEnd + 4;
    const qsizetype length = bodyStart + request.headers.value("content-length").toLongLong();
    if (bytes.size() < length)
        return {};
    readFields(target.section(u'?', 1).toLatin1(), request.fields);
    readFields(socket.read(length).mid(bodyStart), request.fields);
    return request;
}

} // namespace

TestServer::Reply TestServer::Reply::with(const QByteArray& body, int status, const QByteArray& headerLines) {
    return {"HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Length: " + QByteArray::number(body.size()) +
            "\r\n" + headerLines + "\r\n" + body};
}

TestServer::Reply TestServer::Reply::chunked(const QByteArray& body, qsizetype chunkSize) {
    QByteArray bytes = "HTTP/1.1 200 Status\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (qsizetype start = 0; start < body.size(); start += chunkSize) {
        const QByteArray chunk = body.mid(start, chunkSize);
        bytes += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    return {bytes + "0\r\n\r\n"};
}

TestServer::Reply TestServer::Reply::chunkedCutAfter(qsizetype count, const QByteArray& body, qsizetype chunkSize) {
    const QByteArray sent = body.first(std::min(count * chunkSize, body.size()));
    const QByteArray nextSize = QByteArray::number(std::min(chunkSize, body.size() - sent.size()), 16);
    return raw(chunked(sent, chunkSize).bytes.chopped(5) + nextSize);
}

TestServer::Reply TestServer::Reply::redirectTo(const QString& location, int status) {
    return with("Moved", status, "Location: " + location.toUtf8() + "\r\n");
}

TestServer::Reply TestServer::Reply::announcing(qsizetype length) const {
    const qsizetype headStart = bytes.indexOf("\r\n") + 2;
    const QByteArray line = "Content-Length: " + QByteArray::number(length) + "\r\n";
    return {bytes.first(headStart) + line + bytes.sliced(headStart), hangsUp, heldBack};
}

TestServer::TestServer() {
    _server.listen(QHostAddress::LocalHost);
    _port = _server.serverPort();
    QObject::connect(&_server, &QTcpServer::newConnection, [this] { accept(); });
}

TestServer::~TestServer() {
    shutDown();
}

QString TestServer::url(const QString& path) const {
    return QString("http://127.0.0.1:%1/").arg(_port) + path;
}

void TestServer::serve(const QString& prefix, const Reply& reply) {
    serve(prefix, [reply](const Request&) { return reply; });
}

void TestServer::shutDown() {
    if (!_server.isListening())
        return;
    _server.close();
    for (const Outgoing& outgoing : _held) {
        if (outgoing.socket && outgoing.unanswered)
            _hungUp.append(*outgoing.unanswered);
    }
    for (QTcpSocket* socket : _server.findChildren<QTcpSocket*>())
        socket->abort();

    _portHolder.emplace(_port);
}

int TestServer::numHeld() const {
    return static_cast<int>(std::ranges::count_if(_held, [](const Outgoing& outgoing) {
        return outgoing.socket && outgoing.socket->state() == QAbstractSocket::ConnectedState;
    }));
}

void TestServer::release(std::optional<qsizetype> count) {
    for (Outgoing& outgoing : std::exchange(_held, {})) {
        outgoing.rest.heldBack = count ? std::max<qsizetype>(0, outgoing.rest.heldBack - *count) : 0;
        send(outgoing);
    }
}

QList<TestServer::Request> TestServer::requests(const QString& prefix) const {
    QList<Request> matching = _requests;
    matching.removeIf([&](const Request& request) { return !request.path.startsWith(prefix); });
    return matching;
}

QList<TestServer::Request> TestServer::attempts(const QString& prefix) const {
    QList<Request> attempts = requests(prefix);
    attempts.removeIf([](const Request& request) { return request.isCopy; });
    return attempts;
}

void TestServer::accept() {
    while (QTcpSocket* socket = _server.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
            while (auto request = takeRequest(*socket)) {
                request->isCopy = takeHungUp(*request);
                _requests.append(*request);
                send({socket, answer(*request), request});
            }
        });
    }
}

TestServer::Reply TestServer::answer(const Request& request) const {
    // Of the prefixes of one path, the longest sorts last.
    for (const auto& [prefix, handler] : _handlers | std::views::reverse) {
        if (request.path.startsWith(prefix))
            return handler(request);
    }
    return Reply::with("Not found", 404);
}

void TestServer::send(Outgoing outgoing) {
    auto& [socket, rest, unanswered] = outgoing;
    if (!socket || !socket->isOpen())
        return;
    if (socket->write(rest.bytes.chopped(rest.heldBack)) > 0)
        unanswered.reset();
    socket->flush();
    rest.bytes = rest.bytes.right(rest.heldBack);
    if (rest.heldBack > 0)
        _held.push_back(outgoing);
    else if (rest.hangsUp) {
        if (unanswered)
            _hungUp.append(*unanswered);
        socket->disconnectFromHost();
    }
}

bool TestServer::takeHungUp(const Request& request) {
    const auto first = std::ranges::find_if(_hungUp, [&](const Request& earlier) {
        return earlier.at == request.at && earlier.method == request.method && earlier.path == request.path &&
               earlier.fields == request.fields;
    });
    if (request.method != "GET" || first == _hungUp.end())
        return false;
    _hungUp.erase(first);
    return true;
}

} // namespace dorplet
