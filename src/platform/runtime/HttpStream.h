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
/// announced, any error that Qt reports, and a silence of `STALL_LIMIT` are failures.
///
/// Bytes are read from the connection no faster than they are handed over, so a body of any size takes no more memory
/// than `READ_BUFFER_SIZE`.
class HttpStream : public Trackable {
public:
    /// In milliseconds.
    static constexpr double STALL_LIMIT = 10'000;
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
    void watchForStall();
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
};

} // namespace dorplet
