/*
 * Looks up the catalogue's files by name. Every lookup goes through find(), which returns nothing
 * for a name or path it does not accept, and the callers turn that into a Refusal.
 */
#include "sample-service/CatalogueFolder.h"

#include "sample-service/Refusal.h"

#include <QJsonDocument>

namespace dorplet {

// The canonical path has its links resolved, which find() relies on when it compares, and is empty
// when the folder does not exist.
CatalogueFolder::CatalogueFolder(const QString& path) : _root(QFileInfo(path).canonicalFilePath()) {
    if (_root.isEmpty() || !find(".", "catalogue.json"))
        throw Refusal(Refusal::BrokenCatalogue, "There is no catalogue.json in " + path + ".");
}

QJsonObject CatalogueFolder::document() const {
    // If the file has gone since construction, the empty path fails to open and ends in the
    // refusal below.
    QFile file(find(".", "catalogue.json").value_or(QFileInfo()).filePath());
    if (!file.open(QIODevice::ReadOnly))
        throw Refusal(Refusal::BrokenCatalogue, "Cannot read catalogue.json.");
    const auto json = QJsonDocument::fromJson(file.readAll());
    if (!json.isObject())
        throw Refusal(Refusal::BrokenCatalogue, "catalogue.json does not hold a JSON object.");
    return json.object();
}

QFileInfo CatalogueFolder::image(const QString& id) const {
    // The first match wins, so a .jpg hides a .png of the same id.
    for (const char* extension : {".jpg", ".jpeg", ".png"})
        if (const auto file = find("images", id + extension))
            return *file;
    throw Refusal(Refusal::NotFound, "No such image.");
}

QFileInfo CatalogueFolder::video(const QString& name) const {
    if (const auto file = find("videos", name))
        return *file;
    throw Refusal(Refusal::NotFound, "No such video.");
}

std::optional<QFileInfo> CatalogueFolder::find(const QString& folder, const QString& name) const {
    if (name.contains('/') || name.contains('\\') || name.contains(QChar::Null))
        return std::nullopt;
    const QFileInfo file(_root + '/' + folder + '/' + name);
    // The canonical path shows where a link really leads. The added slash keeps a root of "/a/cat"
    // from matching "/a/cat2/x".
    if (!file.isFile() || !file.canonicalFilePath().startsWith(_root + '/'))
        return std::nullopt;
    return file;
}

} // namespace dorplet
