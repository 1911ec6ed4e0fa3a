/*
 * Builds the requests of the web service's calls, runs them through loaders and sorts what comes
 * back into success, refusal or unserved. Each call gets one loader from createLoader; its bytes
 * go to handleReply, which unwraps them and lets the call's own step apply them before a signal is
 * dispatched. The host and api path are shared state, read when a request is created, so a switch
 * affects later requests only. init must come before restoreHost, because it records the address
 * in use as the one to fall back on. The log upload runs apart from this, without signals.
 */
#include "service/ActivityService.h"

#include "app/Settings.h"
#include "framework/logging/Log.h"
#include "framework/persistence/IPersistantDataModel.h"
#include "framework/utils/Dump.h"
#include "framework/utils/FileUtil.h"
#include "model/ids/UserDataId.h"
#include "platform/di/Injector.h"
#include "platform/download/BinaryQueueLoader.h"
#include "platform/download/QueueUrlParser.h"
#include "platform/runtime/Runtime.h"
#include "service/ServiceReply.h"
#include "signals/service/ActivityServiceOnFailure.h"
#include "signals/service/ActivityServiceOnProgress.h"
#include "signals/service/ActivityServiceOnSuccess.h"

#include <QRegularExpression>

namespace dorplet {

namespace {

// Calling an empty std::function throws, so optional callbacks go through here. The values are
// passed on by reference.
template <class Function, class... Values>
void callIfGiven(const Function& callback, const Values&... values) {
    if (callback)
        callback(values...);
}

/// The api path and the call names follow the host directly, so without its "/" they would run on into its name.
QString baseAddress(const QString& host) {
    return host.endsWith(u'/') ? host : host + u'/';
}

/// Segments of a relative path as URLs have them, the first of which cannot be taken for a scheme, none of which is
/// empty or leads up, also once decoded, and none of which hides a separator.
bool isPlainRelativePath(const QString& path) {
    static const QRegularExpression segmentPattern(R"(^(?:[A-Za-z0-9._~!$&'()*+,;=@:-]|%[0-9A-Fa-f]{2})+$)");
    QStringList segments = path.split(u'/');
    // A trailing slash, or an empty path, leaves an empty last segment: "api/activity/" splits
    // into "api", "activity" and "". Dropping it lets both pass, while an empty segment elsewhere,
    // as in "a//b" or after a leading slash, still fails the pattern.
    if (path.endsWith(u'/') || path.isEmpty())
        segments.removeLast();
    for (qsizetype index = 0; index < segments.size(); ++index) {
        const QString& segment = segments[index];
        // The pattern admits escapes, so "%2e%2e" and "a%2Fb" match it and only show as ".." and
        // "a/b" once decoded.
        const QString decoded = QUrl::fromPercentEncoding(segment.toUtf8());
        if (!segmentPattern.match(segment).hasMatch() || (index == 0 && segment.contains(u':')) || decoded == "." ||
            decoded == ".." || decoded.contains(u'/') || decoded.contains(u'\\'))
            return false;
    }
    return true;
}

// Size and method become further path segments, and a value that is missing, empty or 0 adds none.
// A uid of "a b" with 80, 60 and "crop" gives "files/thumb/a%20b/80/60/crop"; the uid alone gives
// "files/thumb/a%20b".
QString imagePath(const QVariantMap& data) {
    QString path = ActivityService::GET_IMAGE + QUrl::toPercentEncoding(data["uid"].toString());
    for (const char* field : {"width", "height", "method"}) {
        if (const QString value = data[field].toString(); !value.isEmpty() && value != "0")
            path += u'/' + value;
    }
    return path;
}

/// Far above what an honest answer to the call takes, so that one that never ends fails rather than fill the memory.
qint64 sizeLimitOf(const QString& call) {
    if (call == ActivityService::GET_ALL_ACTIVITIES)
        return Settings::CATALOGUE_SIZE_LIMIT;
    if (call == ActivityService::GET_IMAGE)
        return Settings::PICTURE_SIZE_LIMIT;
    return Settings::REPLY_SIZE_LIMIT;
}

} // namespace

// _defaultHost is copied from _host, which works because _host is declared before it in the class.
ActivityService::ActivityService(ActivityServiceOnSuccess& onSuccess, ActivityServiceOnProgress& onProgress,
                                 ActivityServiceOnFailure& onFailure, Injector& injector,
                                 IPersistantDataModel& userData)
    : _onSuccess(onSuccess), _onFailure(onFailure), _injector(injector), _userData(userData),
      _logHost(Runtime::current().options().logService), _host(Runtime::current().options().service),
      _defaultHost(_host) {
    // The progress signal is held only by reference in this handler, so it has to outlive the
    // service.
    _statsMonitor.onProgress.add(this, [&onProgress](const QueueLoadStats& stats) { onProgress.dispatch(stats); });
}

// The api path is appended straight to the host, so with a query or fragment in the host it would
// end up inside that part instead of the path.
bool ActivityService::isServiceAddress(const QString& host, const QString& api) {
    const QUrl base(host, QUrl::StrictMode);
    return QueueUrlParser(host).isValid() && !base.hasQuery() && !base.hasFragment() && isPlainRelativePath(api);
}

// Clearing _usesNamedHost declares the current address to be the default. If restoreHost had run
// earlier, the named host would become its own fallback and forgetHost would do nothing.
void ActivityService::init(const QString& locale, const QString& installUID, const QString& appVersion,
                           const File& logFile) {
    _defaultHost = _host;
    _defaultApi = _api;
    _usesNamedHost = false;
    _baseFields["locale"] = locale;
    _installUID = installUID;
    _appVersion = appVersion;
    _logFile = logFile;
}

// Takes the address as it stands. getHost checks it and adds the closing slash beforehand; another
// caller has to pass a host that already ends in one.
void ActivityService::restoreHost(const QString& host, const QString& api) {
    _host = host;
    _api = api;
    _usesNamedHost = true;
}

// Does nothing while the default host is in use, so several unserved catalogue calls in a row
// forget the named host just once.
void ActivityService::forgetHost() {
    if (!_usesNamedHost)
        return;
    log.notice("Forgetting the host " + _host + _api + ", which does not serve the catalogue.");
    _userData.deleteValue(UserDataId::LAST_KNOWN_HOST);
    _userData.deleteValue(UserDataId::LAST_KNOWN_API);
    _host = _defaultHost;
    _api = _defaultApi;
    _usesNamedHost = false;
    // Makes the next getAllActivities ask for a host first; only a successful answer there clears
    // it.
    _mustAskForHost = true;
}

std::shared_ptr<QueueLoader> ActivityService::getHost(std::function<void(const QString&, const QString&)> onSuccess,
                                                      CallFailed onFailure) {
    const auto switchHost = [this, onSuccess](const QVariant& response) {
        const QJsonObject reply = response.toJsonObject();
        // An empty api string is accepted and puts the calls directly below the host, while a
        // missing one is no string and fails. False leaves the old address in use and makes
        // handleReply report INVALID_DATA.
        if (!reply["api"].isString() || !isServiceAddress(reply["host"].toString(), reply["api"].toString()))
            return false;
        restoreHost(baseAddress(reply["host"].toString()), reply["api"].toString());
        // Copies, because the callback receives references and may itself change _host and _api.
        callIfGiven(onSuccess, QString(_host), QString(_api));
        return true;
    };
    return send({GET_HOST, switchHost, std::move(onFailure)});
}

std::shared_ptr<QueueLoader> ActivityService::checkActivitiesUpdate(int timestamp, std::function<void(bool)> onSuccess,
                                                                    CallFailed onFailure) {
    const auto readFlag = [onSuccess](const QVariant& response) {
        const QJsonValue canUpdate = response.toJsonObject().value("cu");
        // A reply without the flag counts as invalid data, not as "no update": onSuccess is not
        // called and the failure is reported.
        if (canUpdate.isUndefined() || canUpdate.isNull())
            return false;
        callIfGiven(onSuccess, ServiceReply::isTruthy(canUpdate));
        return true;
    };
    return send({CHECK_ACTIVITIES_UPDATE, readFlag, std::move(onFailure)}, {{"ts", timestamp}});
}

void ActivityService::getAllActivities(std::function<void(const QVariant&)> onSuccess, FailureCallback onFailure) {
    if (!_mustAskForHost)
        return requestCatalogue(onSuccess, onFailure);

    // Without an answer the catalogue is asked for on the host of `init`, as the boot does.
    log.info("Asking for the host again before the catalogue.");
    // Used after success and failure alike, so the catalogue is requested whether or not a host
    // was named.
    const auto request = [=, this] { requestCatalogue(onSuccess, onFailure); };
    const auto remember = [this, request](const QString& host, const QString& api) {
        // Not cleared when the host call fails, so the next catalogue call asks again. getHost has
        // only switched the address in memory; storing it for later starts happens here, under the
        // keys that forgetHost deletes.
        _mustAskForHost = false;
        _userData.setValue(UserDataId::LAST_KNOWN_HOST, host);
        _userData.setValue(UserDataId::LAST_KNOWN_API, api);
        request();
    };
    getHost(remember, [request](const QString&, const QString&) { request(); });
}

void ActivityService::requestCatalogue(const std::function<void(const QVariant&)>& onSuccess,
                                       const FailureCallback& onFailure) {
    const auto mapDocument = [this, onSuccess](const QVariant& document) {
        // The document is mapped before the callback and before the success signal, which
        // handleReply dispatches once this step has returned true, so listeners to either can
        // already take it from the injector.
        _injector.map<RawUpdateData>().toValue(RawUpdateData{document});
        callIfGiven(onSuccess, document);
        return true;
    };
    const auto passMessage = [onFailure](const QString&, const QString& message) { callIfGiven(onFailure, message); };
    // The true sets needsWorkingHost: an unserved catalogue makes the service forget a named host,
    // whereas a refusal or invalid data does not.
    send({GET_ALL_ACTIVITIES, mapDocument, passMessage, true}, {{"target", "as"}});
}

std::shared_ptr<QueueLoader> ActivityService::getImage(const QString& uid, std::optional<QSize> size,
                                                       const QString& method,
                                                       std::function<void(const QString&, const QByteArray&)> onSuccess,
                                                       CallFailed onFailure) {
    QVariantMap data{{"uid", uid}};
    // Without a size the three fields stay out and imagePath yields the uid alone. The exception
    // comes before a loader exists, so nothing has to be undone.
    if (size)
        data.insert({{"width", size->width()}, {"height", size->height()}, {"method", method}});
    else if (!method.isEmpty())
        throw ArgumentError("Size can't be null when method is defined");

    const auto passBytes = [uid, onSuccess](const QVariant& response) {
        callIfGiven(onSuccess, uid, response.toByteArray());
        return true;
    };
    // Handlers and monitoring are in place already, so the caller only has to start the loader;
    // its outcome reaches the service's signals like that of other calls.
    return createLoader({GET_IMAGE, passBytes, std::move(onFailure)}, data);
}

// Problems are reported through onFailure alone. The text is read into memory first, so the file
// can be emptied before the upload begins.
void ActivityService::sendLog(bool clearLogOnlyOnComplete, Callback onComplete, FailureCallback onFailure) {
    if (!_logFile.exists())
        return callIfGiven(onFailure, "Log file doesn't exist. Path: " + _logFile.nativePath());
    if (_logHost.isEmpty())
        return callIfGiven(onFailure, "No log service is set.");

    QString text;
    try {
        text = QString::fromUtf8(FileUtil::read(_logFile));
    } catch (const IoError& error) {
        return callIfGiven(onFailure, error.message());
    }
    // When emptying fails, clearLog has already told the caller, so nothing is uploaded and
    // nothing more is reported.
    if (!clearLogOnlyOnComplete && !clearLog(onFailure))
        return;
    const auto uploaded = [=, this] {
        // When the file is emptied after the upload, onComplete waits for that too; if it fails,
        // the caller hears onFailure instead.
        if (!clearLogOnlyOnComplete || clearLog(onFailure))
            callIfGiven(onComplete);
    };
    uploadLog(text, uploaded, onFailure);
}

HttpRequest ActivityService::createRequest(const QString& path, QVariantMap data) const {
    // Images lie directly below the host, outside the api path, and carry none of the base fields.
    if (path == GET_IMAGE)
        return {_host + imagePath(data)};
    // Inserting a map replaces equal keys, so the base fields win over a field of the same name in
    // data.
    data.insert(_baseFields);
    return _encoder.generate(_host + _api + path, data, "GET");
}

std::shared_ptr<QueueLoader> ActivityService::send(const Call& call, const QVariantMap& data) {
    const std::shared_ptr<QueueLoader> loader = createLoader(call, data);
    loader->start();
    return loader;
}

std::shared_ptr<QueueLoader> ActivityService::createLoader(const Call& call, const QVariantMap& data) {
    const HttpRequest request = createRequest(call.name, data);
    // The counter keeps two loads of the same url apart: their names begin with "1_" and "2_".
    const auto loader =
        std::make_shared<BinaryQueueLoader>(request, QString::number(++_createdLoaderCount) + u'_' + request.url);
    loader->setParam(QueueLoader::SIZE_LIMIT, sizeLimitOf(call.name));
    log.info("Created request with url: " + request.url);
    log.info("--> request data: " + dump(request.data, 1, false, false));

    // The handler is stored in the loader's own signals, so a shared pointer in it would form a
    // cycle and keep the loader alive for good. The locked pointer holds the loader between its
    // removal from the monitor and destroy.
    const auto retire = [this, weakLoader = std::weak_ptr(loader)] {
        const auto finished = weakLoader.lock();
        _statsMonitor.remove(finished);
        finished->destroy();
    };
    // The body is a reference into the loader, not a copy. That is why retire, which destroys the
    // loader, is added after the handlers that read or report the result.
    loader->onComplete.addOnce(this, [this, call, &body = loader->bytes()] { handleReply(call, body); });
    loader->onError.addOnce(this, [this, call](const QString& message) { reportUnserved(call, message); });
    loader->onComplete.addOnce(this, retire);
    loader->onError.addOnce(this, retire);
    _statsMonitor.add(loader);
    return loader;
}

// A refusal is still an answer from the service, so it goes straight to reportFailure and the host
// is kept. A body that cannot be unwrapped counts as unserved, as a failed load does.
void ActivityService::handleReply(const Call& call, const QByteArray& body) {
    QVariant response;
    try {
        response = ServiceReply::unwrap(body);
    } catch (const ServiceReply::Refusal& refusal) {
        return reportFailure(call, refusal.message());
    } catch (const Error& error) {
        return reportUnserved(call, error.message());
    }
    // The step runs the caller's success callback itself; false means that the callback was not
    // called and that the failure path has to inform the caller.
    if (call.successStep(response))
        _onSuccess.dispatch(call.name, response);
    else
        reportFailure(call, ServiceReply::INVALID_DATA);
}

void ActivityService::reportUnserved(const Call& call, const QString& message) {
    // Before the report, on which the next attempt may start at once.
    if (call.needsWorkingHost)
        forgetHost();
    reportFailure(call, message);
}

void ActivityService::reportFailure(const Call& call, const QString& message) {
    callIfGiven(call.onFailure, call.name, message);
    _onFailure.dispatch(call.name, message);
}

// Bypasses createLoader, so the upload has no base fields, does not count in the statistics and
// reports through the two callbacks only.
void ActivityService::uploadLog(const QString& text, const Callback& onComplete, const FailureCallback& onFailure) {
    const QVariantMap form{{"install_uid", _installUID}, {"app_version", _appVersion}, {"log", text}};
    const auto upload =
        std::make_shared<BinaryQueueLoader>(_encoder.generate(_logHost + "zov/set_log/", form, "POST", false));
    upload->setParam(QueueLoader::RETRIES, 1);
    upload->setParam(QueueLoader::SIZE_LIMIT, Settings::REPLY_SIZE_LIMIT);
    upload->onComplete.add(this, onComplete);
    upload->onError.add(this, [onFailure](const QString& message) { callIfGiven(onFailure, message); });
    upload->start();

    // _uploads keeps running uploads alive. Finished ones are dropped when the next upload starts,
    // not in their own handlers, where the loader would be destroyed while its signal is still
    // running.
    std::erase_if(_uploads, [](const auto& earlier) { return earlier->status() != QueueLoader::Status::Loading; });
    _uploads.push_back(upload);
}

// False means that onFailure has already been called, so callers must not report the error again.
bool ActivityService::clearLog(const FailureCallback& onFailure) {
    try {
        FileUtil::write(_logFile, {});
        return true;
    } catch (const IoError& error) {
        callIfGiven(onFailure, error.message());
        return false;
    }
}

} // namespace dorplet
