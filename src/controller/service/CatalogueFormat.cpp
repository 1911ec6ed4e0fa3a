#include "controller/service/CatalogueFormat.h"

#include "model/ids/AssetMapId.h"
#include "service/StreamToFileLoader.h"

namespace dorplet::CatalogueFormat {

namespace {

/// In bytes: what file systems take, less room for the suffixes of the files that the download keeps beside an image.
constexpr qsizetype LONGEST_FILE_NAME = 240;

bool isPlainName(const QString& name) {
    const auto isForbidden = [](QChar character) {
        return character == u'/' || character == u'\\' || character < u' ';
    };
    return name != "." && name != ".." && name.isValidUtf16() && std::ranges::none_of(name, isForbidden);
}

} // namespace

bool ImageReference::isUsable() const {
    const QString name = fileName();
    return isPlainName(id) && isPlainName(ext) && isPlainName(name) && name.toUtf8().size() <= LONGEST_FILE_NAME &&
           !name.endsWith(StreamToFileLoader::PARTIAL_SUFFIX) && !name.endsWith(StreamToFileLoader::UNPROVEN_SUFFIX);
}

std::optional<ImageReference> imageReference(const QJsonValue& value) {
    const ImageReference reference{textOf(value["id"]), value["ext"].toString()};
    return value.isObject() && reference.isUsable() ? std::optional(reference) : std::nullopt;
}

std::optional<QString> activityId(const QJsonValue& entry) {
    const QString id = segmentId(entry);
    if (id.isNull() || std::ranges::count(AssetMapId::ALL, id) > 0)
        return {};
    return id;
}

QString segmentId(const QJsonValue& owner) {
    const QString id = textOf(owner["id"]);
    // In a state path, "*" stands for any segment.
    return id.isEmpty() || id == "*" || !isPlainName(id) ? QString() : id;
}

QString textOf(const QJsonValue& value) {
    return value.isDouble() ? value.toVariant().toString() : value.toString();
}

} // namespace dorplet::CatalogueFormat
