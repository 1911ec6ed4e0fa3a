#pragma once

#include "platform/core/Timer.h"
#include "platform/runtime/HttpRequest.h"

#include <QPointer>
#include <limits>
#include <variant>

class QNetworkAccessManager;
class QNetworkReply;

namespace dorplet {

/// One request as it goes out.
struct HttpHop {
    QUrl address;
    QString method;
    /// Empty for a GET.
    QByteArray body;
};

/// Where an answer with `status` and the header `location` redirects the request `from`, or why it may not: only to
/// http or https, never from https down to http, and with the method and body kept only for 307 and 308.
std::variant<HttpHop, QString> redirectedHop(const HttpHop& from, int status, const QByteArray& location);

/// One HTTP exchange at a time, whose body is handed over as it arrives. It ends in `completed` or `failed`, never
/// inside `load`. A listener may close, reload or destroy the stream.
///
/// Only http and https are spoken, across redirects too, never from https to http, and TLS is verified. A status
/// outside 2xx, a body shorter than announced, any error that Qt reports, a pace below `PACE_FLOOR` and a body larger
/// than the size limit are failures. The pace is that of the exchange, or else of all the exchanges in flight beside
/// it, which share its link.
///
/// The reply is asked to read from the connection no further ahead of the app than `READ_BUFFER_SIZE`, which keeps
/// what it holds near that size while the app keeps up. That is no bound: Qt hands the size to its network thread by a
/// queued call, which can come after the body has begun to flow, and credits what was read before it back later, so
/// that the window stays that much wider. On a starved machine a reply has been seen holding 26.5 MB. The size limit
/// counts the bytes handed over, not those that Qt has read ahead of them.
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
    /// Redirects followed in one exchange at most.
    static constexpr int MAX_REDIRECTS = 20;

    HttpStream();
    ~HttpStream();

    /// Bytes of body, counted as they are handed over: a body that announces more fails as soon as its head is in, and
    /// one that brings more fails at the chunk that passes it. Unlimited unless set; applies from the next `load`.
    void setSizeLimit(qint64 bytes) { _sizeLimit = bytes; }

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
    void sendTo(const HttpHop& hop);
    void redirect();
    /// Lets go of the reply under way, which aborts it.
    void dropReply();
    /// Gives the exchange `STALL_LIMIT` for the next `PACE_FLOOR` bytes.
    void openWindow();
    void count(qint64 bytes);
    void sent(qint64 bytesSent, qint64 bytesTotal);
    void headArrived();
    void failForPace();
    /// Whether the body announced or brought more than the size limit; the exchange has then failed.
    bool failsForSize();
    void readBody();
    void finish();
    int status() const;
    void fail(const QString& reason);

    QUrl _target;
    /// The request under way: the first, or where the last redirect led.
    HttpHop _hop;
    int _numRedirects = 0;
    QNetworkAccessManager* _manager = nullptr;
    QPointer<QNetworkReply> _reply;
    /// Holds the connections to the reply, so that one call ends them all.
    QObject _listener;
    /// Lives as long as the exchange, and counts it against its connection pool.
    std::shared_ptr<void> _poolSeat;
    Scheduler::Awaiting _awaiting;
    Timer _timer;
    qint64 _bytesLoaded = 0;
    qint64 _bytesTotal = 0;
    qint64 _sizeLimit = std::numeric_limits<qint64>::max();
    qint64 _bytesSent = 0;
    bool _isSending = false;
    bool _hasHead = false;
    qint64 _bytesInWindow = 0;
    qint64 _linkBytesAtWindow = 0;
};

} // namespace dorplet
