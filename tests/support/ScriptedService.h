#pragma once

#include "support/TestServer.h"

#include <QJsonObject>

namespace dorplet {

/// A web service that works until a test tells it otherwise: `serve` replaces any of its answers.
class ScriptedService : public TestServer {
public:
    static constexpr auto HOST_CALL = "/api/activity/get_host/";
    static constexpr auto UPDATE_CALL = "/api/activity/check_activities_update/";
    static constexpr auto CATALOGUE_CALL = "/api/activity/get_all_activities/";
    static constexpr auto IMAGES = "/files/thumb/";

    ScriptedService() { behave(); }

    /// Goes back to the right answers for the four paths above.
    void behave();

    /// The reply of a successful call.
    static Reply success(const QJsonValue& payload);
    /// The JPEG served under a path; no two paths have the same bytes.
    static QByteArray imageAt(const QString& path);
    /// A whole entry with six images: `id` followed by "-icon", "-intro", "-intro-thumb", "-step", "-step-thumb" and
    /// "-video".
    static QJsonObject activity(const QString& id);

    /// The update check reports an update to whoever sends another timestamp.
    void publish(int timestamp, const QJsonArray& activities);

private:
    QJsonObject _catalogue;
};

/// Reads a JSON value written with single quotes.
QJsonValue json(QString text);

} // namespace dorplet
