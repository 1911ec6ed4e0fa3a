#pragma once

#include "platform/core/Timer.h"
#include "platform/runtime/HttpRequest.h"

#include <QPointer>

class QNetworkReply;

namespace dorplet {

/// One HTTP exchange at a time, whose body is handed over as it arrives. It ends in `completed` or `failed`, never
/// inside `load`. A listener may close, reload or destroy the stream.
///
/// Only http and https are spoken, across redirects too, and TLS is verified. A status outside 2xx, a body shorter than
/// announced, any error that Qt reports, and a pace below `PACE_FLOOR` are failures. The pace is that of the exchange,
/// or else of all the exchanges in flight beside it, which share its link.
///
/// Bytes are read from the connection no faster than they are handed over, so a body of any size takes no more memory
/// than `READ_BUFFER_SIZE`.
class HttpStream : public Trackable {
public:
    /// In milliseconds: the span within which the first head of the answer has to come once the request is sent, and
    /// after that each next `PACE_FLOOR` bytes.
    static constexpr double STALL_LIMIT = 10'000;
    /// Bytes, sent or received: 4 kB in 10 seconds is 3.2 kbit/s, a tenth of what a weak mobile link carries either
    /// way, so a slow link stays well above it even through a pause of a few seconds, while a service that lets a byte
    /// drip now and then falls below it within `STALL_LIMIT`. A whole small answer ends before it is due, and never has
    /// to meet it.
    static constexpr qint64 PACE_FLOOR = 4 * 1024;
    static constexpr qint64 READ_BUFFER_SIZE = 256 * 1024;

    HttpStream();
    ~HttpStream();

    void load(const HttpRequest& request);
    /// Drops the exchange under way without a report.
    void close();

    qint64 bytesLoaded() const { return _bytesLoaded; }
    /// 0 while unknown.
    qint64 bytesTotal() const { return _bytesTotal; }

    TypedSignal<QByteArray> received;
    TypedSignal<> completed;
    TypedSignal<QString> failed;

private:
    /// Gives the exchange `STALL_LIMIT` for the next `PACE_FLOOR` bytes.
    void openWindow();
    void count(qint64 bytes);
    void sent(qint64 bytesSent, qint64 bytesTotal);
    void headArrived();
    void failForPace();
    void readBody();
    void finish();
    int status() const;
    void fail(const QString& reason);

    QUrl _target;
    QPointer<QNetworkReply> _reply;
    /// Holds the connections to the reply, so that one call ends them all.
    QObject _listener;
    /// Lives as long as the exchange, and counts it against its connection pool.
    std::shared_ptr<void> _poolSeat;
    Scheduler::Awaiting _awaiting;
    Timer _timer;
    qint64 _bytesLoaded = 0;
    qint64 _bytesTotal = 0;
    qint64 _bytesSent = 0;
    bool _isSending = false;
    bool _hasHead = false;
    qint64 _bytesInWindow = 0;
    qint64 _linkBytesAtWindow = 0;
};

} // namespace dorplet
