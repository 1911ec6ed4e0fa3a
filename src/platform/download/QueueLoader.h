#pragma once

#include "platform/core/TypedSignal.h"
#include "platform/download/QueueLoadStats.h"
#include "platform/runtime/HttpRequest.h"

namespace dorplet {

/// Loads one thing, alone or in an `AssetQueue`. Reports never come inside `start`, and a listener may stop or delete
/// the loader.
class QueueLoader : public Trackable {
public:
    enum class Status { Ready, Loading, Stopped, Loaded, Failed, Destroyed };

    /// The number of attempts in all; 3 unless set.
    static inline const QString RETRIES = "RETRIES";
    /// When true, "ck=" and the current time are added to the address.
    static inline const QString PREVENT_CACHE = "PREVENT_CACHE";
    /// Milliseconds from `start` within which the loader has loaded, or else fails whatever its attempts have come to.
    /// None unless set: each attempt has only to keep up the pace that `HttpStream` asks for, so a slow link gets there
    /// however long it takes, and a service that drips fails every attempt within `HttpStream::STALL_LIMIT`.
    static inline const QString DEADLINE = "DEADLINE";
    /// The largest body in bytes: an answer that announces more, or brings more, fails its attempt at once, and what it
    /// brought is let go. `DEFAULT_SIZE_LIMIT` unless set, so that no answer can take all of the memory or the disk.
    static inline const QString SIZE_LIMIT = "SIZE_LIMIT";
    static constexpr qint64 DEFAULT_SIZE_LIMIT = 64 << 20;

    virtual ~QueueLoader() = default;

    virtual const QString& id() const = 0;
    /// "BINARY" or "IMAGE".
    virtual const QString& type() const = 0;
    virtual const HttpRequest& request() const = 0;
    virtual Status status() const = 0;
    virtual QueueLoadStats stats() const = 0;

    virtual void setParam(const QString& name, const QVariant& value) = 0;

    /// Begins the first attempt, unless the loader is loading, loaded or destroyed.
    virtual void start() = 0;
    /// Ends the transfer without a report, and lets go of what the attempt under way brought.
    virtual void stop() = 0;
    /// Stops for good, and lets go of the result and the listeners.
    virtual void destroy() = 0;

    TypedSignal<QueueLoadStats> onProgress;
    TypedSignal<> onComplete;
    /// The last attempt has failed, for this reason.
    TypedSignal<QString> onError;
};

} // namespace dorplet
