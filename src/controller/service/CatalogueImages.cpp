/*
 * Walks a catalogue's activities and turns their usable image references into records of stored
 * id, served id, pixel size and path. The whole walk runs in the constructor, and the icon, the
 * steps, the video's thumb and the introduction all end in collect(). For a served document
 * collect() also writes the new ids into the JSON; for a stored one it takes the suffix off again
 * to recover the served id.
 */
#include "controller/service/CatalogueImages.h"

#include "app/Settings.h"
#include "controller/service/CatalogueFormat.h"

namespace dorplet {

namespace {

using Edit = std::function<void(QJsonObject&)>;

// Qt's JSON containers hand out copies, so what is edited has to be put back. Other types are left as they are.
void editObject(QJsonValueRef value, const Edit& edit) {
    if (!value.isObject())
        return;
    QJsonObject object = value.toObject();
    edit(object);
    value = object;
}

void editMember(QJsonObject& owner, const QString& member, const Edit& edit) {
    // The test is needed because operator[] on a QJsonObject that can be changed inserts a null
    // member for an absent key.
    if (owner.contains(member))
        editObject(owner[member], edit);
}

void editElements(QJsonObject& owner, const QString& member, const Edit& edit) {
    if (!owner.value(member).isArray())
        return;
    QJsonArray elements = owner.take(member).toArray();
    for (const QJsonValueRef element : elements)
        editObject(element, edit);
    owner[member] = elements;
}

} // namespace

CatalogueImages::CatalogueImages(QJsonObject servedDocument, double scaleFactor)
    : CatalogueImages(std::move(servedDocument), scaleFactor, false) {}

// The scale has to be the one used for the download: another gives other suffixes, and references
// that do not match are left out.
CatalogueImages CatalogueImages::ofStored(QJsonObject storedDocument, double scaleFactor) {
    return {std::move(storedDocument), scaleFactor, true};
}

CatalogueImages::CatalogueImages(QJsonObject document, double scaleFactor, bool isStored)
    : _document(std::move(document)), _scaleFactor(scaleFactor), _isStored(isStored) {
    editElements(_document, "activities", [this](QJsonObject& activity) { collectActivity(activity); });
}

void CatalogueImages::collectActivity(QJsonObject& activity) {
    // An activity without a usable id is skipped whole, so its pictures are neither recorded nor
    // renamed.
    if (!CatalogueFormat::activityId(activity))
        return;
    const Edit page = [this](QJsonObject& object) { collectPage(object); };
    collect(activity, "icon", Settings::ACTIVITY_ICON_SIZE, Settings::ACTIVITIES_ICON_FOLDER_NAME);
    editElements(activity, "steps", page);
    editMember(activity, "video",
               [this](QJsonObject& video) { collect(video, "thumb", Settings::ACTIVITY_VIDEO_THUMB_SIZE); });
    editMember(activity, "introduction", page);
}

void CatalogueImages::collectPage(QJsonObject& page) {
    collect(page, "image", Settings::ACTIVITY_STEP_IMAGE_SIZE);
    collect(page, "thumb", Settings::ACTIVITY_STEP_THUMB_SIZE);
}

void CatalogueImages::collect(QJsonObject& owner, const QString& member, QSizeF designSize, const QString& folder) {
    const auto reference = CatalogueFormat::imageReference(owner.value(member));
    if (!reference)
        return;
    // The cast drops the fraction: a design width of 101 at scale 1.5 gives 151, not 152.
    const QSize size(static_cast<int>(designSize.width() * _scaleFactor),
                     static_cast<int>(designSize.height() * _scaleFactor));
    // The empty first element puts an underscore in front: at 200 by 100 the suffix is
    // "_200_100_auto", and the served id "7" is stored as "7_200_100_auto".
    const QString sizeSuffix =
        QStringList{{}, QString::number(size.width()), QString::number(size.height()), ImageRecord::RESIZE_METHOD}.join(
            u'_');
    // A stored reference without the suffix is one that its download skipped, and left as it was served.
    if (_isStored && !reference->id.endsWith(sizeSuffix))
        return;
    const QString servedId = _isStored ? reference->id.chopped(sizeSuffix.size()) : reference->id;
    const CatalogueFormat::ImageReference stored{servedId + sizeSuffix, reference->ext};
    // The longer name is checked anew, as the suffix can take it past the length limit. The served
    // id is empty when it came so, or when a stored id is nothing but the suffix.
    if (servedId.isEmpty() || !stored.isUsable())
        return;
    if (!_isStored)
        editMember(owner, member, [&](QJsonObject& edited) { edited["id"] = stored.id; });
    _records.push_back(
        {stored.id, servedId, size, folder.isEmpty() ? stored.fileName() : folder + u'/' + stored.fileName()});
}

} // namespace dorplet
