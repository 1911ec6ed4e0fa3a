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
    : _document(std::move(servedDocument)), _scaleFactor(scaleFactor) {
    editElements(_document, "activities", [this](QJsonObject& activity) { collectActivity(activity); });
}

void CatalogueImages::collectActivity(QJsonObject& activity) {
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
    const auto served = CatalogueFormat::imageReference(owner.value(member));
    if (!served || served->id.isEmpty())
        return;
    const QSize size(static_cast<int>(designSize.width() * _scaleFactor),
                     static_cast<int>(designSize.height() * _scaleFactor));
    const QStringList idParts{served->id, QString::number(size.width()), QString::number(size.height()),
                              ImageRecord::RESIZE_METHOD};
    const CatalogueFormat::ImageReference stored{idParts.join(u'_'), served->ext};
    if (!stored.isUsable())
        return;
    editMember(owner, member, [&](QJsonObject& reference) { reference["id"] = stored.id; });
    _records.push_back(
        {stored.id, served->id, size, folder.isEmpty() ? stored.fileName() : folder + u'/' + stored.fileName()});
}

} // namespace dorplet
