/*
 * Makes a catalogue of any size out of a few sample pictures. The activities differ only in their
 * ids and in the names of their images; each image is a link to one shared copy of its sample in
 * the temporary folder. The finished catalogue is kept in memory as well as written to the folder,
 * so callers can list its images without reading it back.
 */
#include "bench/support/LargeCatalogue.h"

namespace dorplet {

QString LargeCatalogue::fill(int activities) {
    QJsonArray list;
    for (int activity = 0; activity < activities; ++activity)
        list.append(makeActivity(idOf(activity)));
    _document = {{"timestamp", 1}, {"activities", list}};
    File(_folder.filePath("catalogue.json")).write(QJsonDocument(_document).toJson());
    return _folder.path();
}

// An activity names ten images through six links: the icon, image and thumb for each of four
// pages, and the thumb of the video. 500 activities thus name 5,000.
QJsonObject LargeCatalogue::makeActivity(const QString& id) {
    const auto page = [&](const QString& sample) {
        const QJsonObject image = linkImage(id, sample + ".jpg");
        return QJsonObject{{"copy", "Roll a sheet of paper into a cone and tape it to the top of the tube."},
                           {"image", image},
                           {"thumb", image}};
    };
    return {{"id", id},
            {"title", "Rocket " + id},
            {"icon", linkImage(id, "icon.png")},
            {"location", QJsonArray{"indoor", "outdoor"}},
            {"duration", 20},
            {"introduction", page("intro")},
            {"requirements", QJsonArray{"A cardboard tube", "Paper", "Sticky tape"}},
            {"learning", QJsonArray{"A flat shape can curl up into a solid one."}},
            {"steps", QJsonArray{page("need"), page("step-1"), page("step-2")}},
            {"video", QJsonObject{{"id", id}, {"src", "videos/none.mp4"}, {"thumb", linkImage(id, "step-3.jpg")}}}};
}

/// Links, so that the service resizes each picture only once and is not what sets the pace.
QJsonObject LargeCatalogue::linkImage(const QString& id, const QString& sample) {
    // Only the first activity to use a sample copies it; later ones find it in place.
    const File picture(_folder.filePath("images/" + sample));
    if (!picture.exists())
        picture.write(File(DORPLET_SAMPLE_CATALOGUE "/images/tube-rocket-" + sample).read());
    const QFileInfo link(_folder.filePath("images/" + id + '-' + sample));
    // Linking fails if the name is taken, so ids must be unique and an activity may link each
    // sample only once.
    if (!QFile::link(picture.nativePath(), link.filePath()))
        throw IoError("Cannot make " + link.filePath());
    return {{"id", link.completeBaseName()}, {"ext", link.suffix()}};
}

} // namespace dorplet
