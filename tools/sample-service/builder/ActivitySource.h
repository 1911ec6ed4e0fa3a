#pragma once

#include <QDir>
#include <QJsonObject>

namespace dorplet {

/// A folder that holds an activity's texts and drawings, as docs/service.md describes it.
class ActivitySource {
public:
    /// A picture, and what is said about it.
    struct Page {
        QString picture;
        QString text;
    };

    /// Throws an Error that names the file at fault.
    explicit ActivitySource(const QString& folder);

    /// The activity as the catalogue document holds it.
    QJsonObject entry() const;
    /// Writes the activity's images and video below a catalogue folder.
    void render(const QDir& catalogue) const;

private:
    /// The introduction, the things needed, and then the steps.
    QList<Page> pages() const;
    QString imageId(const QString& picture) const { return _id + '-' + picture; }
    QJsonObject imageReference(const QString& picture) const;
    QImage renderPicture(const QString& picture, const QDir& catalogue) const;
    QString videoPath() const { return "videos/" + _id + ".mp4"; }

    QDir _folder;
    QString _id;
    QJsonObject _json;
};

} // namespace dorplet
