#pragma once

#include "platform/download/QueueLoader.h"
#include "platform/runtime/HttpStream.h"

namespace dorplet {

/// Runs a loader's attempts and its transfer; a subclass says what becomes of the bytes.
class QueueLoaderBase : public QueueLoader {
public:
    const QString& id() const override { return _id; }
    const QString& type() const override { return _type; }
    const HttpRequest& request() const override { return _request; }
    Status status() const override { return _status; }
    QueueLoadStats stats() const override { return {_stream.bytesLoaded(), _stream.bytesTotal()}; }

    /// A deadline set while the loader runs counts from its start all the same.
    void setParam(const QString& name, const QVariant& value) override;

    void start() override;
    void stop() override;
    void destroy() override;

protected:
    /// Without an id, the address is the id.
    QueueLoaderBase(HttpRequest request, QString type, QString id);

    /// These three are the steps of an attempt. One that throws an `Error` fails the attempt. The first calls
    /// `openStream`, which leads to the other two, or else sees to `complete` or `failAttempt` itself.
    virtual void beginAttempt() = 0;
    virtual void receive(const QByteArray& /*chunk*/) {}
    virtual void finishAttempt() {}
    /// After an attempt that failed or was stopped: lets go of what it brought, so that it takes nothing while the
    /// next attempt waits, nor once the last has failed. Must not throw.
    virtual void discardAttempt() {}

    void openStream();
    void complete();
    void failAttempt(const QString& reason);
    /// Expires when the attempt under way ends: the owner for what it runs in the background.
    const Trackable* attempt() const { return _attempt.get(); }

private:
    void startAttempt();
    void endAttempt();
    /// Ends an attempt that did not load, and lets go of what it brought.
    void abandonAttempt();
    void armDeadline();
    void fail(const QString& reason);
    bool succeeds(const Callback& step);
    void streamReceived(const QByteArray& chunk);
    void streamCompleted();

    HttpRequest _request;
    QString _type;
    QString _id;
    QVariantMap _params;
    Status _status = Status::Ready;
    int _attemptsMade = 0;
    double _startedAt = 0;
    std::unique_ptr<Trackable> _attempt;
    HttpStream _stream;
    Timer _afterFailure;
    Timer _deadline;
};

} // namespace dorplet
