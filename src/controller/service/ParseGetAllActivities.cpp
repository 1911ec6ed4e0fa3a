/*
 * Turns a catalogue document into activities in the model and, for each of them, a group in the
 * asset map that lists its image files. The free helpers reduce loosely typed JSON to plain
 * values, so that `addActivity` needs no type checks of its own. Model and asset map are tied by
 * ids: the activity's id names its group, and the image ids kept in the model belong to the files
 * declared there. Nothing is loaded here; the groups only record paths.
 */
#include "controller/service/ParseGetAllActivities.h"

#include "app/Settings.h"
#include "controller/service/CatalogueFormat.h"
#include "framework/assets/AssetMap.h"
#include "framework/logging/Log.h"
#include "model/ActivityModel.h"
#include "service/LocalDataStorageService.h"

namespace dorplet {

namespace {

using CatalogueFormat::imageReference;
using CatalogueFormat::segmentId;

/// Drops the fraction and keeps the low 32 bits.
int toInt32(double number) {
    // The remainder lies within 2^32 of zero, so it fits `qint64`, and the narrowing then wraps:
    // 4294967301 gives 5, and 3000000000 gives -1294967296.
    return static_cast<int>(static_cast<qint64>(std::fmod(number, 0x1p32)));
}

QStringList textsOf(const QJsonValue& list) {
    QStringList texts;
    for (const QJsonValue& element : list.toArray()) {
        if (element.isString())
            texts.append(element.toString());
    }
    return texts;
}

QString locationOf(const QJsonValue& entry) {
    const QStringList places = textsOf(entry["location"]);
    // Only a list with exactly one text restricts the place. None, or two and more, means both.
    return places.size() == 1 ? places.first() : ActivityLocation::BOTH;
}

int durationOf(const QJsonValue& entry) {
    // Cut before comparing, so that a fraction never lifts an entry into the next class: 10.9 is
    // compared as 10. Both limits belong to the shorter class.
    const double minutes = std::trunc(entry["duration"].toDouble());
    if (minutes <= ActivityDuration::SHORT)
        return ActivityDuration::SHORT;
    return minutes <= ActivityDuration::MEDIUM ? ActivityDuration::MEDIUM : ActivityDuration::LONG;
}

} // namespace

ParseGetAllActivities::ParseGetAllActivities(const QJsonObject& document, ActivityModel& model, AssetMap& assetMap,
                                             LocalDataStorageService& storage)
    : _document(document), _model(model), _assetMap(assetMap), _storage(storage) {}

void ParseGetAllActivities::execute() {
    if (!_document["activities"].isArray())
        return;
    // Comes before the check below, so a catalogue that arrives while the model is filled still
    // renews the timestamp, though its entries are not taken up.
    recordTimestamp();
    if (_model.hasData())
        return;

    const QJsonArray entries = _document["activities"].toArray();
    for (qsizetype index = 0; index < entries.size(); ++index) {
        const auto id = CatalogueFormat::activityId(entries[index]);
        if (!id)
            log.warn(QString("Skipping catalogue entry %1, which has no usable id.").arg(index));
        // A tile, a pick and a state path name an activity by its id, so each id stands for its first entry alone.
        else if (_model.hasActivity(*id))
            log.warn(QString("Skipping catalogue entry %1, as an earlier one has its id.").arg(index));
        else
            addActivity(*id, entries[index]);
    }
}

void ParseGetAllActivities::recordTimestamp() {
    // Set in the model first, so a failed write leaves the running app with the right value.
    _model.setTimestamp(toInt32(_document["timestamp"].toDouble()));
    try {
        _storage.saveAsString(Settings::ACTIVITIES_DATA_TS_FILE_NAME, QString::number(_model.timestamp()));
    } catch (const IoError& error) {
        // The catalogue is good without it, and the next start writes it again.
        log.warn(error.message());
    }
}

void ParseGetAllActivities::addActivity(const QString& id, const QJsonValue& entry) {
    // The icon gives the activity its id only; its file is not declared in the group below.
    const auto icon = imageReference(entry["icon"]);
    IActivity& activity = _model.addActivity(id, entry["title"].toString(), icon ? icon->id : QString(),
                                             locationOf(entry), durationOf(entry), textsOf(entry["requirements"]),
                                             textsOf(entry["learning"]), entry["download"].toString());

    AssetGroupBuilder& group = _assetMap.map(id);
    // Declares the image's file in the group and returns its id for the model. A value that is no
    // usable reference declares nothing and gives an empty id.
    const auto addImage = [&](const QJsonValue& value) {
        const auto image = imageReference(value);
        if (!image)
            return QString();
        group.withStorageDirPath(Settings::ACTIVITIES_DATA_FOLDER_NAME + (u'/' + image->fileName()));
        return image->id;
    };
    const auto addImageAndThumb = [&](const QJsonValue& page) {
        return std::array{addImage(page["image"]), addImage(page["thumb"])};
    };

    const auto [introImage, introThumb] = addImageAndThumb(entry["introduction"]);
    activity.setIntroduction(entry["introduction"]["copy"].toString(), introImage, introThumb);

    // Without a source there is no video, and its thumb is not declared either.
    if (const QJsonValue video = entry["video"]; !video["src"].toString().isEmpty())
        activity.setVideo(segmentId(video), video["title"].toString(), addImage(video["thumb"]),
                          video["src"].toString());

    for (const QJsonValue& step : entry["steps"].toArray()) {
        const auto [image, thumb] = addImageAndThumb(step);
        // Asked before the step is added, so it holds for the first one alone, which shows the
        // joined requirements in place of its own copy.
        const bool listsRequirements = activity.numSteps() == 0;
        activity.addStep(listsRequirements ? activity.requirements().join(IActivityStep::LIST_SEPARATOR)
                                           : step["copy"].toString(),
                         image, thumb);
    }
}

} // namespace dorplet
