#pragma once

#include <QDir>
#include <QJsonObject>

namespace dorplet {

/// The files of a catalogue: "catalogue.json", "images/" and "videos/". They are read anew each time, so they may be
/// edited while they are served. Whatever is missing, or leads out of the folder, is a `Refusal`.
class CatalogueFolder {
public:
    explicit CatalogueFolder(const QString& path);

    QJsonObject document() const;
    QFileInfo image(const QString& id) const;
    QFileInfo video(const QString& name) const;

private:
    std::optional<QFileInfo> find(const QString& folder, const QString& name) const;

    QString _root;
};

} // namespace dorplet
