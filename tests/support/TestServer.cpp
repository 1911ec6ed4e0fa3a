#include "support/TestServer.h"

#include "support/Sandbox.h"
#include "support/Skips.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>
#include <cstring>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace dorplet {

using namespace std::chrono_literals;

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

/// What `TestServer::whatIsLacking` found, for the lookouts that it used.
std::optional<std::pair<TestServer::Lookouts, std::optional<QString>>> probed;

/// Why time cannot run on past held replies.
Error lack(const QString& reason) {
    return Error("Time cannot run on past held replies: " + reason);
}

Error silentDiagnostics(int error) {
    return lack(QString("the kernel's socket diagnostics do not answer: ") + std::strerror(error) + ".");
}

/// The app's end of the loopback connection at `port`, whose peer is at `peerPort`, as the kernel's socket diagnostics
/// tell it; none once it is gone.
std::optional<inet_diag_msg> askAbout(quint16 port, quint16 peerPort) {
    const int diagnosis = socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, TestServer::lookouts.diagnostics);
    if (diagnosis < 0)
        throw silentDiagnostics(errno);
    const auto closing = qScopeGuard([&] { close(diagnosis); });
    // The kernel answers as the question is sent; this only ends the wait for an answer that never comes.
    const timeval patience{5, 0};
    setsockopt(diagnosis, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));

    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } question{};
    question.header = {sizeof(question), SOCK_DIAG_BY_FAMILY, NLM_F_REQUEST, 0, 0};
    question.request.sdiag_family = AF_INET;
    question.request.sdiag_protocol = IPPROTO_TCP;
    question.request.idiag_states = ~0U;
    inet_diag_sockid& id = question.request.id;
    id.idiag_sport = htons(port);
    id.idiag_dport = htons(peerPort);
    id.idiag_src[0] = id.idiag_dst[0] = htonl(INADDR_LOOPBACK);
    id.idiag_cookie[0] = id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    if (send(diagnosis, &question, sizeof(question), 0) != sizeof(question))
        throw silentDiagnostics(errno);

    alignas(nlmsghdr) char answer[1024];
    const ssize_t length = recv(diagnosis, answer, sizeof(answer), 0);
    if (length < 0)
        throw silentDiagnostics(errno);
    const auto* part = reinterpret_cast<const nlmsghdr*>(answer);
    // Nothing of the answer is read before its length shows that it came.
    const auto holds = [&](size_t size) { return NLMSG_OK(part, length) && part->nlmsg_len >= NLMSG_LENGTH(size); };
    if (holds(sizeof(inet_diag_msg)) && part->nlmsg_type == SOCK_DIAG_BY_FAMILY)
        return *static_cast<const inet_diag_msg*>(NLMSG_DATA(part));
    const int error = holds(sizeof(nlmsgerr)) && part->nlmsg_type == NLMSG_ERROR
                          ? -static_cast<const nlmsgerr*>(NLMSG_DATA(part))->error
                          : EBADMSG;
    if (error == ENOENT)
        return {};
    throw silentDiagnostics(error);
}

/// Whether a thread's system call, by its number as `/proc` gives it, is a poll. Some architectures, arm64 and
/// riscv64 among them, have only `ppoll`.
bool isPoll(const QByteArray& number) {
#ifdef SYS_poll
    if (number == QByteArray::number(SYS_poll))
        return true;
#endif
    return number == QByteArray::number(SYS_ppoll);
}

/// The system calls of the threads on which Qt's network access reads from the kernel, by their numbers as `/proc`
/// gives them.
QByteArrayList networkThreadCalls() {
    QByteArrayList calls;
    for (const QFileInfo& task : QDir(TestServer::lookouts.tasks).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(task.filePath() + "/comm");
        if (!name.open(QIODevice::ReadOnly) || !name.readAll().startsWith(TestServer::lookouts.networkThreads))
            continue;
        if (TestServer::lookouts.beforeReadingCall)
            TestServer::lookouts.beforeReadingCall(task.filePath());
        QFile call(task.filePath() + "/syscall");
        const QByteArray line = call.open(QIODevice::ReadOnly) ? call.readAll() : "";
        if (!line.isEmpty()) {
            calls << line.trimmed().split(' ').value(0);
            continue;
        }
        // A thread that ends after the listing takes its folder with it, and a read of what is left of it may fail
        // with ESRCH or come back empty. The listing answers from before, so the file system is asked afresh.
        if (QFileInfo::exists(task.filePath()))
            throw lack(call.fileName() + " cannot be read: " + (call.error() ? call.errorString() : "it is empty") +
                       ".");
    }
    return calls;
}

/// A system call other than a poll in which a thread of Qt's network access waits with nothing to do, as it has once
/// a request is sent and its reply held; none where each comes to poll.
std::optional<QByteArray> idleCallOtherThanPoll() {
    // Just after sending, a thread may still be running, or in the call that sent. It comes to its poll within
    // milliseconds; the seconds are for a machine so loaded that the thread is not run meanwhile.
    for (const QDeadlineTimer deadline(5s);; QThread::msleep(5)) {
        const QByteArrayList calls = networkThreadCalls();
        const auto other = std::ranges::find_if_not(calls, &isPoll);
        if (other == calls.end())
            return {};
        if (deadline.hasExpired())
            return *other;
    }
}

Error noNetworkThread() {
    return lack(QString("no thread whose name begins with %1, on which Qt's network access reads, is found in %2.")
                    .arg(TestServer::lookouts.networkThreads, TestServer::lookouts.tasks));
}

/// Whether what was sent to the app's end of the loopback connection at `port`, whose peer is at `peerPort`, may not
/// have reached the app's thread: it waits at that end, or on a thread of Qt's network access that has not passed on
/// all that it read.
bool mayBeUnread(quint16 port, quint16 peerPort) {
    const std::optional<inet_diag_msg> end = askAbout(port, peerPort);
    if (end && end->idiag_rqueue > 0)
        return true;
    const QByteArrayList calls = networkThreadCalls();
    // An end still open has a reader.
    if (calls.isEmpty() && end && end->idiag_state == TCP_ESTABLISHED)
        throw noNetworkThread();
    if (std::ranges::all_of(calls, &isPoll))
        return false;
    // A thread that is busy is waited for, unless the probe found that time cannot run on here, as where even an idle
    // one reads as busy: that wait would not end.
    if (probed && probed->first == TestServer::lookouts && probed->second)
        throw Error(*probed->second);
    return true;
}

} // namespace

TestServer::Lookouts TestServer::lookouts;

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
    _live.push_back(this);
    keptBackOutside = &keptBack;
}

TestServer::~TestServer() {
    std::erase(_live, this);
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
    return static_cast<int>(std::ranges::count_if(_held, &isHolding));
}

bool TestServer::isHolding(const Outgoing& outgoing) {
    return outgoing.socket && outgoing.socket->state() == QAbstractSocket::ConnectedState;
}

VirtualScheduler::KeptBack TestServer::keptBack() {
    VirtualScheduler::KeptBack kept;
    for (TestServer* server : _live) {
        kept.numExchanges += server->numHeld();
        kept.isSending = server->isSending() || kept.isSending;
    }
    return kept;
}

bool TestServer::isSending() {
    const auto sockets = _server.findChildren<QTcpSocket*>();
    if (std::ranges::any_of(sockets, [](const QTcpSocket* socket) { return socket->bytesToWrite() > 0; }))
        return true;
    for (Outgoing& outgoing : _held) {
        if (outgoing.mayBeUnread && isHolding(outgoing))
            outgoing.mayBeUnread = mayBeUnread(outgoing.socket->peerPort(), _port);
    }
    return std::ranges::any_of(_held,
                               [](const Outgoing& outgoing) { return outgoing.mayBeUnread && isHolding(outgoing); });
}

std::optional<QString> TestServer::whatIsLacking() {
    TestServer server;
    server.serve("/", Reply::with("").held());
    QNetworkAccessManager manager;
    const std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(server.url()))));
    QTimer heartbeat;
    heartbeat.start(5ms);
    for (const QDeadlineTimer deadline(30s); server.numHeld() == 0 && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    try {
        if (server.numHeld() == 0)
            throw lack("a request on loopback does not reach a test server.");
        if (!askAbout(server._held.front().socket->peerPort(), server._port))
            throw lack("the kernel's socket diagnostics do not tell of a loopback connection.");
        if (networkThreadCalls().isEmpty())
            throw noNetworkThread();
        if (const std::optional<QByteArray> call = idleCallOtherThanPoll()) {
            const QString what = *call == "running" ? "keeps running" : "waits in system call " + *call;
            throw lack("with a request held, Qt's network thread " + what +
                       ", where the clock takes it for idle only in a poll.");
        }
    } catch (const Error& error) {
        return error.message();
    }
    return {};
}

bool canRunPastHeldReplies() {
    // Found once for each place that the servers look.
    if (!probed || probed->first != TestServer::lookouts)
        probed.emplace(TestServer::lookouts, TestServer::whatIsLacking());
    if (probed->second)
        skipOrFail(*probed->second);
    return !probed->second;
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
    auto& [socket, rest, unanswered, mayBeUnread] = outgoing;
    if (!socket || !socket->isOpen())
        return;
    const QByteArray sent = rest.bytes.chopped(rest.heldBack);
    if (socket->write(sent) > 0)
        unanswered.reset();
    socket->flush();
    mayBeUnread = !sent.isEmpty();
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
