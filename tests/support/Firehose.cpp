/*
 * Serves made-up bodies of a chosen size over plain sockets. One thread accepts connections and
 * starts another for each, which reads a request, sends head and body and closes. The mutex guards
 * the list of open clients and the flag that waitUntilSentOrRefused waits for, while an atomic
 * flag tells the threads to stop.
 */
#include "support/Firehose.h"

#include "platform/core/Error.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace dorplet {

namespace {

constexpr qint64 BLOCK_SIZE = 64 * 1024;

// Without either header the client has only the closing of the connection to tell it where the
// body ends.
QByteArray headFor(Firehose::Framing framing, qint64 size) {
    QByteArray head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
    if (framing == Firehose::Framing::Announced)
        head += "Content-Length: " + QByteArray::number(size) + "\r\n";
    else if (framing == Firehose::Framing::Chunked)
        head += "Transfer-Encoding: chunked\r\n";
    return head + "\r\n";
}

} // namespace

Firehose::Firehose(Framing framing, qint64 size, QByteArray opening)
    : _framing(framing), _size(size), _opening(std::move(opening)), _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays 0, so the system picks a free one, which getsockname then reads back for
    // url().
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(_listener, 16) != 0 ||
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw Error("No port to listen on");
    _port = ntohs(address.sin_port);
    // Comes last, as the thread uses the members set up before it.
    _accepting = std::thread([this] { acceptAll(); });
}

// The order matters. Shutting the listener down wakes the accepting thread, and once that is
// joined no client or thread can be added. Shutting the clients down then ends sends that are
// blocked. The joins run without the lock, because each answering thread needs it to take its
// client off the list.
Firehose::~Firehose() {
    _isStopping = true;
    shutdown(_listener, SHUT_RDWR);
    _accepting.join();
    {
        const std::scoped_lock lock(_mutex);
        for (const int client : _clients)
            shutdown(client, SHUT_RDWR);
    }
    for (std::thread& thread : _answering)
        thread.join();
    close(_listener);
}

QString Firehose::url(const QString& path) const {
    return QString("http://127.0.0.1:%1/%2").arg(_port).arg(path);
}

void Firehose::waitUntilSentOrRefused() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _hasWaited; });
}

void Firehose::acceptAll() {
    while (!_isStopping) {
        const int client = accept(_listener, nullptr, nullptr);
        if (client < 0)
            return;
        // Held until client and thread are both listed, so the new thread cannot take its client
        // off in between.
        const std::scoped_lock lock(_mutex);
        _clients.push_back(client);
        _answering.emplace_back([this, client] {
            answer(client);
            const std::scoped_lock done(_mutex);
            // Taken off and closed under one lock, so the destructor cannot shut down a number
            // that the system has already given to another socket.
            std::erase(_clients, client);
            close(client);
        });
    }
}

void Firehose::answer(int client) {
    QByteArray request;
    // Reads byte by byte up to the blank line that ends the head. A client that hangs up earlier
    // gets no answer and is not counted.
    for (char byte = 0; !request.endsWith("\r\n\r\n") && read(client, &byte, 1) == 1;)
        request += byte;
    if (!request.endsWith("\r\n\r\n"))
        return;
    ++_numAnswered;
    // Limits each send to one second, after which it fails with EAGAIN; sendAll takes that as a
    // sign that the client has stopped reading.
    const timeval patience{1, 0};
    setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience));
    if (!sendAll(client, headFor(_framing, _size)))
        return;

    const QByteArray filler(BLOCK_SIZE, 'x');
    for (qint64 sent = 0; sent < _size;) {
        // The last block is cut to fit: a size of 100000 goes out as 65536 and then 34464 bytes.
        const qint64 size = std::min(BLOCK_SIZE, _size - sent);
        QByteArray block = (sent == 0 ? _opening + filler : filler).first(size);
        // Chunk lengths are written in hexadecimal, so a full block is announced as 10000.
        if (_framing == Framing::Chunked)
            block = QByteArray::number(block.size(), 16) + "\r\n" + block + "\r\n";
        if (!sendAll(client, block))
            return;
        sent += size;
    }
    if (_framing == Framing::Chunked)
        sendAll(client, "0\r\n\r\n");
    stopWaiting();
}

bool Firehose::sendAll(int client, QByteArrayView bytes) {
    while (!bytes.isEmpty() && !_isStopping) {
        // MSG_NOSIGNAL makes a send to a closed connection return an error where it would
        // otherwise raise SIGPIPE and end the test program.
        const ssize_t count = send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count < 0 && errno == EAGAIN) {
            // The client has taken nothing for a second.
            stopWaiting();
            continue;
        }
        if (count <= 0)
            return false;
        bytes = bytes.sliced(count);
    }
    return bytes.isEmpty();
}

void Firehose::stopWaiting() {
    const std::scoped_lock lock(_mutex);
    _hasWaited = true;
    _changed.notify_all();
}

} // namespace dorplet
