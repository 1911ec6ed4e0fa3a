/*
 * Answers HTTP GET requests from a catalogue folder and takes log uploads by POST. The constructor
 * binds routes to handlers, and a handler either fills the response or throws. A thrown Refusal
 * carries its own HTTP status to sendFailure, so the handlers need no error paths of their own.
 * Activity calls and uploads are answered with a JSON envelope, while images and videos go out as
 * plain content. Requests run on the server's threads and share the catalogue and the resizer.
 */
#include "sample-service/SampleService.h"

#include "sample-service/FileReply.h"
#include "sample-service/LoopbackServer.h"
#include "sample-service/Refusal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

namespace dorplet {

namespace {

using httplib::Request;
using httplib::Response;

// Has no leading slash because get_host reports it relative to a base address that already ends in
// one; the route adds its own.
const std::string API_PATH = "api/activity/";
constexpr size_t MAX_LOG_BYTES = 64 << 20;

QString captured(const Request& request, int group) {
    return QString::fromStdString(request.matches[group]);
}

void sendEnvelope(Response& response, const QJsonObject& envelope) {
    response.set_content(QJsonDocument(envelope).toJson(QJsonDocument::Compact).toStdString(), "application/json");
}

void sendSuccess(Response& response, const QJsonObject& payload) {
    sendEnvelope(response, {{"sc", true}, {"rsp", payload}});
}

// The server calls this with whatever a handler threw. Rethrowing is the way to get at the
// exception's type: a Refusal gives its status, and another std::exception becomes 500.
void sendFailure(const Request&, Response& response, std::exception_ptr failure) {
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const std::exception& error) {
        const auto* refusal = dynamic_cast<const Refusal*>(&error);
        response.status = refusal ? refusal->status() : Refusal::BrokenCatalogue;
        sendEnvelope(response, {{"sc", false}, {"msg", error.what()}});
    }
}

/// 0 for a side that the address leaves out.
int imageSide(const QString& text) {
    // toInt() gives 0 for text that is no number, so "abc" is refused like "0", while an absent
    // side passes as 0.
    const int side = text.toInt();
    if (!text.isEmpty() && (side < 1 || side > ImageResizer::MAX_SIDE))
        throw Refusal(Refusal::BadRequest, QString("A side must be 1 to %1 pixels.").arg(ImageResizer::MAX_SIDE));
    return side;
}

} // namespace

SampleService::SampleService(const QString& catalogueFolder, int port, LogHandler onLog)
    : _catalogue(catalogueFolder), _onLog(std::move(onLog)), _server(std::make_unique<LoopbackServer>(port)) {
    _url = _server->url();
    _server->Get("/" + API_PATH + "(.*)",
                 [this](const Request& request, Response& response) { sendSuccess(response, answerCall(request)); });
    // The lookaheads keep a final "auto" from being taken for a side: "/files/thumb/kite/200/auto"
    // captures "kite", "200" and an empty third group.
    _server->Get("/files/thumb/([^/]+)(?:/(?!auto$)([^/]+))?(?:/(?!auto$)([^/]+))?(?:/auto)?",
                 [this](const Request& request, Response& response) { sendImage(request, response); });
    _server->Get("/videos/(.+)", [this](const Request& request, Response& response) {
        replyWithFile(request, response, _catalogue.video(captured(request, 1)));
    });
    // Routes are tried in the order they were added, so this catch-all must stay behind the other
    // GET routes.
    _server->Get(".*", [](const Request&, Response&) { throw Refusal(Refusal::NotFound, "No such address."); });
    _server->Post("/zov/set_log/", [this](const Request&, Response& response, const httplib::ContentReader& readBody) {
        receiveLog(readBody);
        sendSuccess(response, {});
    });
    _server->set_exception_handler(sendFailure);
    _server->set_payload_max_length(MAX_LOG_BYTES);
    // Requests can arrive from here on, so the routes, the exception handler and the limit have to
    // be in place first.
    _server->start();
}

SampleService::~SampleService() = default;

// The captured call keeps its trailing slash, so "get_host" without one is not found.
QJsonObject SampleService::answerCall(const Request& request) const {
    const QString call = captured(request, 1);
    if (call == "get_host/")
        return {{"host", _url.toString()}, {"api", QString::fromStdString(API_PATH)}};
    if (call == "get_all_activities/")
        return servedDocument();
    if (call == "check_activities_update/") {
        bool isNumber = false;
        const qint64 stored = QString::fromStdString(request.get_param_value("ts")).toLongLong(&isNumber);
        if (!isNumber)
            throw Refusal(Refusal::BadRequest, "ts must be a whole number.");
        // An equal timestamp means no update: with a catalogue at 100, a stored 99 gives true and
        // a stored 100 gives false.
        return {{"cu", _catalogue.document().value("timestamp").toInteger() > stored}};
    }
    throw Refusal(Refusal::NotFound, "No such call.");
}

// The catalogue stores video paths relative to the service, and the port may be known only at run
// time, so absolute addresses are put into a copy for the reply.
QJsonObject SampleService::servedDocument() const {
    QJsonObject document = _catalogue.document();
    QJsonArray activities = document.value("activities").toArray();
    for (QJsonValueRef entry : activities) {
        QJsonObject activity = entry.toObject();
        QJsonObject video = activity.value("video").toObject();
        const QString source = video.value("src").toString();
        if (source.isEmpty())
            continue;
        video["src"] = _url.resolved(source).toString(QUrl::FullyEncoded);
        // toObject() returns copies, so the change has to be written back level by level: video
        // into activity, then activity into the array through the reference.
        activity["video"] = video;
        entry = activity;
    }
    if (!activities.isEmpty())
        document["activities"] = activities;
    return document;
}

void SampleService::sendImage(const Request& request, Response& response) {
    // Sides are checked before the image is looked up, so a bad side is refused whatever the image
    // name.
    const QSize size(imageSide(captured(request, 2)), imageSide(captured(request, 3)));
    const QFileInfo file = _catalogue.image(captured(request, 1));
    const QByteArray bytes = _resizer.resized(file, size);
    response.set_content(bytes.data(), bytes.size(), mimeTypeOf(file));
}

void SampleService::receiveLog(const httplib::ContentReader& readBody) const {
    // Read by hand: the library refuses to parse a form of more than 8 KB.
    QByteArray body;
    // Returning false stops the reading. A body of exactly MAX_LOG_BYTES still passes.
    const bool isWhole = readBody([&body](const char* data, size_t size) {
        return size_t(body.append(data, qsizetype(size)).size()) <= MAX_LOG_BYTES;
    });
    // QUrlQuery leaves "+" alone, though forms use it for a space. Replacing it before
    // percent-decoding keeps a real plus, which arrives as "%2B".
    const QUrlQuery form(QString::fromUtf8(body.replace('+', ' ')));
    // An empty value is accepted, a missing one is not. A body cut short fails at the first field,
    // before the log handler is called.
    const auto field = [&form, isWhole](const QString& name) {
        if (!isWhole || !form.hasQueryItem(name))
            throw Refusal(Refusal::BadRequest, "Expected a form of install_uid, app_version and log.");
        return form.queryItemValue(name, QUrl::FullyDecoded);
    };
    const Log log{field("install_uid"), field("app_version"), field("log")};
    if (_onLog)
        _onLog(log);
}

} // namespace dorplet
