/*
 * Drives a loader through its attempts: start leads to beginAttempt, stream events lead to receive
 * and finishAttempt, and the end is complete or failAttempt. A failed attempt is cleared away, and
 * after a pause the next one begins, until the attempts run out. An optional deadline spans them
 * all, pauses included. The status stays Loading throughout, so stop works during a pause as well.
 */
#include "platform/download/QueueLoaderBase.h"

#include "platform/core/Error.h"

#include <cmath>

namespace dorplet {

namespace {
constexpr int DEFAULT_ATTEMPTS = 3;
/// Milliseconds before the second attempt; each later one waits twice as long as the one before, so that a link that
/// drops out for a moment has time to come back.
constexpr double FIRST_PAUSE = 1000;
} // namespace

QueueLoaderBase::QueueLoaderBase(HttpRequest request, QString type, QString id)
    : _request(std::move(request)), _type(std::move(type)),
      _id(id.isEmpty() ? _request.url : std::move(id)), _params{{RETRIES, DEFAULT_ATTEMPTS},
                                                                {PREVENT_CACHE, false},
                                                                {SIZE_LIMIT, DEFAULT_SIZE_LIMIT}} {}

void QueueLoaderBase::setParam(const QString& name, const QVariant& value) {
    _params[name] = value;
    if (name == DEADLINE && _status == Status::Loading)
        armDeadline();
}

void QueueLoaderBase::start() {
    if (_status == Status::Loading || _status == Status::Loaded || _status == Status::Destroyed)
        return;
    _status = Status::Loading;
    // A loader started again after a stop or a failure gets its full number of attempts.
    _attemptsMade = 0;
    _startedAt = Scheduler::current().now();
    armDeadline();
    startAttempt();
}

void QueueLoaderBase::stop() {
    if (_status != Status::Loading)
        return;
    _status = Status::Stopped;
    _deadline.stop();
    abandonAttempt();
}

void QueueLoaderBase::destroy() {
    stop();
    _status = Status::Destroyed;
    onProgress.removeAll();
    onComplete.removeAll();
    onError.removeAll();
}

void QueueLoaderBase::openStream() {
    // A copy, so that the cache killer isn't carried over into the next attempt.
    HttpRequest request = _request;
    if (_params.value(PREVENT_CACHE).toBool())
        request.addCacheKiller();
    _stream.received.add(this, &QueueLoaderBase::streamReceived);
    _stream.completed.add(this, &QueueLoaderBase::streamCompleted);
    _stream.failed.add(this, &QueueLoaderBase::failAttempt);
    _stream.setSizeLimit(_params.value(SIZE_LIMIT).toLongLong());
    _stream.load(request);
}

void QueueLoaderBase::complete() {
    _deadline.stop();
    endAttempt();
    _status = Status::Loaded;
    // Comes last, as a listener may delete the loader.
    onComplete.dispatch();
}

void QueueLoaderBase::failAttempt(const QString& reason) {
    // This also stops _afterFailure, so it has to come before the timer is set.
    abandonAttempt();
    const bool triesAgain = _attemptsMade < _params.value(RETRIES).toInt();
    // The wait is 1000 ms after the first attempt and 2000 after the second. The final failure
    // goes through the timer too, so that onError doesn't come inside start.
    _afterFailure.once(triesAgain ? std::ldexp(FIRST_PAUSE, _attemptsMade - 1) : 0, [this, reason, triesAgain] {
        if (triesAgain)
            return startAttempt();
        fail(reason);
    });
}

void QueueLoaderBase::startAttempt() {
    ++_attemptsMade;
    _attempt = std::make_unique<Trackable>();
    succeeds([this] { beginAttempt(); });
}

void QueueLoaderBase::endAttempt() {
    _afterFailure.stop();
    _attempt.reset();
    _stream.close();
}

void QueueLoaderBase::abandonAttempt() {
    endAttempt();
    discardAttempt();
}

void QueueLoaderBase::armDeadline() {
    if (!_params.contains(DEADLINE))
        return;
    const double deadline = _params.value(DEADLINE).toDouble();
    // Counted from the start: a deadline of 10000 set after 4000 ms leaves 6000, and one already
    // past gets no delay.
    _deadline.once(std::max(0.0, _startedAt + deadline - Scheduler::current().now()), [this, deadline] {
        abandonAttempt();
        // The query and the user info stay out of the message.
        const QString address = QUrl(_request.url).toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        fail(QString("No whole answer within %1 seconds (%2)").arg(deadline / 1000).arg(address));
    });
}

void QueueLoaderBase::fail(const QString& reason) {
    _deadline.stop();
    _status = Status::Failed;
    onError.dispatch(reason);
}

// Turns an Error thrown by a subclass's step into a failed attempt; the result tells the caller
// whether to go on. Other exceptions pass through.
bool QueueLoaderBase::succeeds(const Callback& step) {
    try {
        step();
        return true;
    } catch (const Error& error) {
        failAttempt(error.message());
        return false;
    }
}

void QueueLoaderBase::streamReceived(const QByteArray& chunk) {
    if (succeeds([&] { receive(chunk); }))
        onProgress.dispatch(stats());
}

void QueueLoaderBase::streamCompleted() {
    if (succeeds([this] { finishAttempt(); }))
        complete();
}

} // namespace dorplet
