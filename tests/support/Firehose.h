#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace dorplet {

/// A server on loopback that answers every request with a body made as it goes, each connection from a thread of its
/// own: it goes on sending while the test's thread is busy, as fast as the client takes the bytes, until the body's
/// size is sent or the client goes away. Each connection is closed after its answer.
class Firehose {
public:
    enum class Framing {
        /// The head announces the size.
        Announced,
        /// In chunks, without a length.
        Chunked,
        /// Without a length, up to the hang-up.
        UntilHangUp,
    };

    /// The body opens with `opening`, and goes on with filler up to `size` bytes.
    Firehose(Framing framing, qint64 size, QByteArray opening = {});
    Firehose(const Firehose&) = delete;
    Firehose& operator=(const Firehose&) = delete;
    ~Firehose();

    QString url(const QString& path = {}) const;

    /// The requests answered so far.
    int numAnswered() const { return _numAnswered; }

    /// Waits until a whole body has been sent, or a client has taken nothing for a second.
    void waitUntilSentOrRefused();

private:
    void acceptAll();
    void answer(int client);
    bool sendAll(int client, QByteArrayView bytes);
    void stopWaiting();

    Framing _framing;
    qint64 _size;
    QByteArray _opening;
    int _listener;
    quint16 _port = 0;
    std::atomic<bool> _isStopping = false;
    std::atomic<int> _numAnswered = 0;
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _hasWaited = false;
    std::vector<int> _clients;
    std::vector<std::thread> _answering;
    std::thread _accepting;
};

} // namespace dorplet
