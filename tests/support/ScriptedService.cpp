/*
 * Plays the app's web service from memory. The handlers that behave registers answer with the
 * catalogue last given to publish, and with a small JPEG for any image path. Replies other than
 * images share one envelope, made by success.
 */
#include "support/ScriptedService.h"

#include "platform/core/Error.h"

#include <QBuffer>

namespace dorplet {

void ScriptedService::behave() {
    serve(HOST_CALL, success(QJsonObject{{"host", url()}, {"api", "api/activity/"}}));
    // Reports an update whenever the timestamps differ, in either direction: a caller with 5 is
    // told true when 7 is published, and also when 3 is.
    serve(UPDATE_CALL, [this](const Request& request) {
        return success(QJsonObject{{"cu", request.fields["ts"].toInt() != _catalogue.value("timestamp").toInt()}});
    });
    // Reads the catalogue at each request, so a later publish shows without registering the
    // handlers again.
    serve(CATALOGUE_CALL, [this](const Request&) { return success(_catalogue); });
    serve(IMAGES, [](const Request& request) { return Reply::with(imageAt(request.path)); });
}

TestServer::Reply ScriptedService::success(const QJsonValue& payload) {
    return Reply::with(QJsonDocument(QJsonObject{{"sc", true}, {"rsp", payload}}).toJson());
}

QByteArray ScriptedService::imageAt(const QString& path) {
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The path goes into the file as a comment, so the bytes differ from image to image although
    // the pixels are the same.
    picture.setText("Comment", path);
    QBuffer jpeg;
    picture.save(&jpeg, "JPEG");
    return jpeg.data();
}

QJsonObject ScriptedService::activity(const QString& id) {
    const QString entry = R"({
        'id': '%1', 'title': 'All about %1', 'icon': {'id': '%1-icon', 'ext': 'jpg'},
        'location': ['indoor'], 'duration': 10, 'requirements': ['glue', 'paper'], 'learning': ['shapes'],
        'introduction': {'copy': 'Hello', 'image': {'id': '%1-intro', 'ext': 'jpg'},
                         'thumb': {'id': '%1-intro-thumb', 'ext': 'jpg'}},
        'steps': [{'copy': 'Never read'},
                  {'copy': 'Fold it', 'image': {'id': '%1-step', 'ext': 'jpg'},
                   'thumb': {'id': '%1-step-thumb', 'ext': 'jpg'}}],
        'video': {'id': 'film', 'title': 'Watch', 'src': 'http://127.0.0.1:1/film.mp4',
                  'thumb': {'id': '%1-video', 'ext': 'jpg'}}})";
    return json(entry.arg(id)).toObject();
}

void ScriptedService::publish(int timestamp, const QJsonArray& activities) {
    _catalogue = {{"timestamp", timestamp}, {"activities", activities}};
}

// Every single quote becomes a double one, so the text cannot hold an apostrophe. The brackets let
// a bare value through as well, since a document must be an array or object: 'a' is parsed as
// ["a"] and comes back as the string a.
QJsonValue json(QString text) {
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + text.replace(u'\'', u'"').toUtf8() + ']');
    if (wrapped.isNull())
        throw ArgumentError("Not JSON: " + text);
    return wrapped[0];
}

} // namespace dorplet
