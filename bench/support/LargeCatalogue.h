#pragma once

#include "bench/support/Rig.h"

#include <QJsonObject>

namespace dorplet {

/// A catalogue of any size and its service. Every activity has ten images under ids of its own: an icon, a picture and
/// a thumbnail for the introduction and each of three steps, and a video's thumbnail.
class LargeCatalogue {
public:
    explicit LargeCatalogue(int activities) : _service(fill(activities)) {}

    const Service& service() const { return _service; }
    const QJsonObject& document() const { return _document; }
    static QString idOf(int activity) { return QString("activity-%1").arg(activity); }

private:
    QString fill(int activities);
    QJsonObject makeActivity(const QString& id);
    QJsonObject linkImage(const QString& id, const QString& sample);

    QTemporaryDir _folder;
    QJsonObject _document;
    Service _service;
};

} // namespace dorplet
