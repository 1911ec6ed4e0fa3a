/*
 * Turns one activity folder into its catalogue entry and its media files. The constructor reads
 * and checks activity.json; entry() then builds JSON without touching the drawings, and render()
 * writes the pictures and the optional video. Both walk the same list from pages() and share the
 * naming helpers, so the references in the entry match the files that render() writes.
 */
#include "sample-service/builder/ActivitySource.h"

#include "platform/display/drawing/DrawingPainter.h"
#include "sample-service/builder/SlideShow.h"

namespace dorplet {

namespace {

constexpr int JPEG_QUALITY = 98;

/// An icon has a clear ground.
QString extensionOf(const QString& picture) {
    return picture == "icon" ? "png" : "jpg";
}

// Checks that members are present, not their types. JSON that is valid but no object yields an
// empty object, and so is reported as lacking "title".
QJsonObject readActivity(const QString& path) {
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(readSource(path), &error).object();
    if (error.error)
        throw Error(path + ": " + error.errorString());
    for (const QString member : {"title", "location", "duration", "introduction", "requirements", "steps", "learning"})
        if (!json.contains(member))
            throw Error(QString("%1: \"%2\" is missing").arg(path, member));
    return json;
}

} // namespace

ActivitySource::ActivitySource(const QString& folder)
    : _folder(folder), _id(_folder.dirName()), _json(readActivity(_folder.filePath("activity.json"))) {}

QJsonObject ActivitySource::entry() const {
    QJsonArray steps;
    for (const Page& page : pages()) {
        const QJsonObject image = imageReference(page.picture);
        steps.append(QJsonObject{{"copy", page.text}, {"image", image}, {"thumb", image}});
    }

    // Starting from a copy carries members not replaced below, such as the title, through
    // unchanged.
    QJsonObject entry = _json;
    entry["id"] = _id;
    entry["icon"] = imageReference("icon");
    entry["download"] = "";
    // Takes the introduction off the front, which leaves the things needed as the first of the
    // steps.
    entry["introduction"] = steps.takeAt(0);
    entry["steps"] = steps;
    // take() also removes the source's flag, so an activity without a video has no "video" member
    // at all.
    if (entry.take("video").toBool())
        entry["video"] = QJsonObject{
            {"id", _id}, {"title", _json["title"]}, {"src", videoPath()}, {"thumb", imageReference("intro")}};
    return entry;
}

void ActivitySource::render(const QDir& catalogue) const {
    catalogue.mkpath("images");
    renderPicture("icon", catalogue);

    std::vector<Slide> slides;
    // The images are written even when no video is wanted; the icon is not among the slides.
    for (const Page& page : pages())
        slides.push_back({renderPicture(page.picture, catalogue), page.text});
    if (_json["video"].toBool()) {
        catalogue.mkpath("videos");
        writeSlideShow(slides, catalogue.filePath(videoPath()));
    }
}

// Requirements of "paper" and "glue" read "You will need: paper, glue." Steps count from 1, so the
// first is drawn in step-1.svg. entry() relies on the introduction being first.
QList<ActivitySource::Page> ActivitySource::pages() const {
    const QStringList things = _json["requirements"].toVariant().toStringList();
    QList<Page> pages{{"intro", _json["introduction"].toString()},
                      {"need", "You will need: " + things.join(", ") + '.'}};
    int number = 0;
    for (const QJsonValue step : _json["steps"].toArray())
        pages.append({QString("step-%1").arg(++number), step.toString()});
    return pages;
}

QJsonObject ActivitySource::imageReference(const QString& picture) const {
    return {{"id", imageId(picture)}, {"ext", extensionOf(picture)}};
}

QImage ActivitySource::renderPicture(const QString& picture, const QDir& catalogue) const {
    const QImage image = DrawingPainter().render(Drawing(_folder.filePath(picture + ".svg")));
    const QString extension = extensionOf(picture);
    const QString path = catalogue.filePath("images/" + imageId(picture) + '.' + extension);
    // With no format given, Qt picks it from the file extension; -1 means its default quality.
    if (!image.save(path, nullptr, extension == "jpg" ? JPEG_QUALITY : -1))
        throw IoError("Cannot write " + path);
    return image;
}

} // namespace dorplet
