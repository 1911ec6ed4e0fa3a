/*
 * Command-line tool with two separate jobs: "render" writes the media of one activity, and
 * "document" gathers the entries of a folder of activities into catalogue.json. Failures travel as
 * exceptions to main(), which prints them and exits with 1.
 */
#include "platform/core/Error.h"
#include "sample-service/builder/ActivitySource.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

namespace dorplet {
namespace {

constexpr auto USAGE = "usage: catalogue-builder render ACTIVITY_FOLDER OUTPUT\n"
                       "       catalogue-builder document ACTIVITIES_FOLDER OUTPUT";

/// In seconds since the epoch.
qint64 latestChange(const QDir& folder) {
    // Stays 0 when the folder holds no files. Taking the time from the sources means that
    // rebuilding unchanged ones gives the same timestamp.
    qint64 latest = 0;
    for (QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        latest = std::max(latest, files.nextFileInfo().lastModified().toSecsSinceEpoch());
    return latest;
}

void writeDocument(const QDir& sources, const QDir& catalogue) {
    QJsonArray activities;
    for (const QFileInfo& folder : sources.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        activities.append(ActivitySource(folder.filePath()).entry());
    const QJsonDocument document(QJsonObject{{"timestamp", latestChange(sources)}, {"activities", activities}});

    catalogue.mkpath(".");
    // QSaveFile replaces the target at commit(), so a failed write leaves an earlier document
    // intact.
    QSaveFile file(catalogue.filePath("catalogue.json"));
    if (!file.open(QIODevice::WriteOnly) || file.write(document.toJson()) < 0 || !file.commit())
        throw IoError(file.fileName() + ": " + file.errorString());
}

void build(const QStringList& arguments) {
    // The program's name counts as the first of the four; any other count leaves the command empty
    // and ends in the usage text.
    const QString command = arguments.size() == 4 ? arguments[1] : QString();
    if (command == "render")
        ActivitySource(arguments[2]).render(arguments[3]);
    else if (command == "document")
        writeDocument(arguments[2], arguments[3]);
    else
        throw ArgumentError(USAGE);
}

} // namespace
} // namespace dorplet

int main(int argc, char** argv) {
    // Must be set before the application object, which loads the platform plugin; "minimal" needs
    // no display.
    qputenv("QT_QPA_PLATFORM", "minimal");
    const QGuiApplication application(argc, argv);
    try {
        dorplet::build(QGuiApplication::arguments());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
