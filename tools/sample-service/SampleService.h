#pragma once

#include "sample-service/CatalogueFolder.h"
#include "sample-service/ImageResizer.h"

#include <QUrl>
#include <functional>
#include <memory>

namespace httplib {
class ContentReader;
struct Request;
struct Response;
} // namespace httplib

namespace dorplet {

class LoopbackServer;

/// Stands in for the activity web service and the log service (docs/service.md). It serves a catalogue folder on
/// 127.0.0.1, on threads of its own, from its construction to its destruction.
class SampleService {
public:
    static constexpr int ANY_PORT = 0;

    struct Log {
        QString installUid;
        QString appVersion;
        QString text;
    };
    /// Called on one of the service's threads, before the upload is answered.
    using LogHandler = std::function<void(const Log&)>;

    /// Throws `std::runtime_error` when the folder holds no catalogue or the port is taken.
    explicit SampleService(const QString& catalogueFolder, int port = ANY_PORT, LogHandler onLog = {});
    ~SampleService();

    /// The base address, ending in "/".
    QUrl url() const { return _url; }

private:
    QJsonObject answerCall(const httplib::Request& request) const;
    QJsonObject servedDocument() const;
    void sendImage(const httplib::Request& request, httplib::Response& response);
    void receiveLog(const httplib::ContentReader& readBody) const;

    CatalogueFolder _catalogue;
    ImageResizer _resizer;
    LogHandler _onLog;
    QUrl _url;
    std::unique_ptr<LoopbackServer> _server; // Last, so that its threads end before what they use.
};

} // namespace dorplet
