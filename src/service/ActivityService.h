#pragma once

#include "framework/utils/UrlVrsReqEncoder.h"
#include "platform/di/Named.h"
#include "platform/download/QueueStatsMonitor.h"
#include "platform/runtime/File.h"

#include <QSize>

namespace dorplet {

class ActivityServiceOnFailure;
class ActivityServiceOnProgress;
class ActivityServiceOnSuccess;
class IPersistantDataModel;
class Injector;

/// The served catalogue, mapped from the success of its call until the download has taken it.
using RawUpdateData = Named<QVariant, "rawUpdateData">;

/// The client of the web service. Every outcome of a call goes first to the caller's callback, which may be empty, and
/// then to the service's signals.
///
/// A host that the service named, and that the user data remember, is forgotten when it does not serve the catalogue
/// (it gives no answer, or none of the service's own): the next catalogue call asks for the host again, and falls back
/// on the host of `init` until it is told one.
class ActivityService final : public Trackable {
public:
    static constexpr auto GET_HOST = "get_host/";
    static constexpr auto CHECK_ACTIVITIES_UPDATE = "check_activities_update/";
    static constexpr auto GET_ALL_ACTIVITIES = "get_all_activities/";
    static constexpr auto GET_IMAGE = "files/thumb/";
    static constexpr auto VERSION = "1.0.0";
    static constexpr auto DEFAULT_API = "api/activity/";

    using CallFailed = std::function<void(const QString& callName, const QString& message)>;

    ActivityService(ActivityServiceOnSuccess& onSuccess, ActivityServiceOnProgress& onProgress,
                    ActivityServiceOnFailure& onFailure, Injector& injector, IPersistantDataModel& userData);

    /// Whether calls could be made there: a full web address with neither query nor fragment, and a plain relative path
    /// below it that can lead nowhere else.
    static bool isServiceAddress(const QString& host, const QString& api);

    /// The host and api path in use by now, the production ones or those of a staging build, are the ones to fall back
    /// on.
    void init(const QString& locale, const QString& installUID, const QString& appVersion, const File& logFile);
    /// After `init`, a host that the service named, at this start or an earlier one.
    void restoreHost(const QString& host, const QString& api);
    /// Goes back to the host of `init`, if the service had named another, and forgets the remembered one.
    void forgetHost();

    /// The service has switched to the new host and api path by the time it calls back.
    std::shared_ptr<QueueLoader> getHost(std::function<void(const QString& host, const QString& api)> onSuccess = {},
                                         CallFailed onFailure = {});
    std::shared_ptr<QueueLoader>
    checkActivitiesUpdate(int timestamp, std::function<void(bool canUpdate)> onSuccess = {}, CallFailed onFailure = {});
    /// The success signal of this call is what starts the catalogue download. When the host has been forgotten, the
    /// service is first asked for it again.
    void getAllActivities(std::function<void(const QVariant& document)> onSuccess = {}, FailureCallback onFailure = {});
    /// The loader has not been started. A method without a size is an `ArgumentError`.
    std::shared_ptr<QueueLoader>
    getImage(const QString& uid, std::optional<QSize> size = {}, const QString& method = {},
             std::function<void(const QString& uid, const QByteArray& bytes)> onSuccess = {},
             CallFailed onFailure = {});

    /// Uploads the log file and empties it, before the upload or after it. Without a log service it is left alone.
    void sendLog(bool clearLogOnlyOnComplete = true, Callback onComplete = {}, FailureCallback onFailure = {});

    /// For `GET_IMAGE`, the fields are "uid", "width", "height" and "method".
    HttpRequest createRequest(const QString& path, QVariantMap data = {}) const;

    QueueStatsMonitor& statsMonitor() { return _statsMonitor; }

private:
    /// Applies a response and tells the caller; false when the response lacks what the call needs.
    using SuccessStep = std::function<bool(const QVariant& response)>;

    struct Call {
        QString name;
        SuccessStep successStep;
        CallFailed onFailure;
        /// Whether a host from which this call gets no answer of the service's own is to be forgotten.
        bool needsWorkingHost = false;
    };

    void requestCatalogue(const std::function<void(const QVariant& document)>& onSuccess,
                          const FailureCallback& onFailure);
    std::shared_ptr<QueueLoader> send(const Call& call, const QVariantMap& data = {});
    std::shared_ptr<QueueLoader> createLoader(const Call& call, const QVariantMap& data);
    void handleReply(const Call& call, const QByteArray& body);
    /// Neither an answer nor a refusal came from the host.
    void reportUnserved(const Call& call, const QString& message);
    void reportFailure(const Call& call, const QString& message);
    void uploadLog(const QString& text, const Callback& onComplete, const FailureCallback& onFailure);
    bool clearLog(const FailureCallback& onFailure);

    ActivityServiceOnSuccess& _onSuccess;
    ActivityServiceOnFailure& _onFailure;
    Injector& _injector;
    IPersistantDataModel& _userData;

    QString _logHost;
    QString _host;
    QString _api = DEFAULT_API;
    QString _defaultHost;
    QString _defaultApi = DEFAULT_API;
    bool _usesNamedHost = false;
    bool _mustAskForHost = false;
    QVariantMap _baseFields{{"api", VERSION}};
    QString _installUID;
    QString _appVersion;
    File _logFile;

    UrlVrsReqEncoder _encoder;
    /// Also what keeps the loader of each running call alive.
    QueueStatsMonitor _statsMonitor;
    std::vector<std::shared_ptr<QueueLoader>> _uploads;
    int _createdLoaderCount = 0;
};

} // namespace dorplet
