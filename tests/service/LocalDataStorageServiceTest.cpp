/*
 * Checks that stored data replaces whatever blocks its file or folder, and that neither links nor
 * names lead a write or a removal out of the storage. Each case gets a fresh DataFolder, puts an
 * obstacle in place after the storage is initialised, runs one operation and then compares the
 * outside folder with its first state.
 */
#include "service/LocalDataStorageService.h"

#include "support/Outside.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace dorplet {
namespace {

/// A data folder, and a folder outside the storage that must stay as it is.
struct DataFolder {
    DataFolder() { storage.init(sandbox.storage("data")); }

    QString path(const QString& name) const { return sandbox.storage(name).nativePath(); }

    Sandbox sandbox;
    Outside outside;
    LocalDataStorageService storage;
};

TEST(LocalDataStorage, ReplacesWhateverStandsInTheWayAndReachesNothingOutside) {
    // Each entry pairs the words shown on failure with the function that builds the obstacle.
    const std::pair<const char*, std::function<void(DataFolder&)>> obstacles[] = {
        {"a folder where the file goes",
         [](DataFolder& data) { QDir(data.path("data")).mkpath("activities.dat/left/over"); }},
        {"a link to a file outside",
         [](DataFolder& data) { QFile::link(data.outside.path("kept"), data.path("data/activities.dat")); }},
        {"a link to a folder outside",
         [](DataFolder& data) { QFile::link(data.outside.path("folder"), data.path("data/activities.dat")); }},
        {"a file where the data folder goes",
         [](DataFolder& data) {
             // The folder has to make way before a file, or the link in the next case, can take
             // its name.
             File(data.path("data")).deleteDirectory();
             File(data.path("data")).write("in the way");
         }},
        {"a link to a folder outside as the data folder",
         [](DataFolder& data) {
             File(data.path("data")).deleteDirectory();
             QFile::link(data.outside.path("folder"), data.path("data"));
         }},
    };
    for (const auto& [obstacle, place] : obstacles) {
        // Saving and removing run on separate folders, so neither finds an obstacle the other has
        // already cleared.
        for (const bool removes : {false, true}) {
            DataFolder data;
            place(data);
            const QFileInfo file(data.path("data/activities.dat"));
            if (removes) {
                data.storage.remove("activities");
                // exists() follows links and is false for one whose target is gone, so the link
                // itself has to be ruled out as well.
                EXPECT_FALSE(file.exists() || file.isSymLink()) << obstacle;
            } else {
                data.storage.saveAsString("activities", "new");
                EXPECT_EQ(data.storage.loadAsString("activities"), "new") << obstacle;
                // isFile() is also true for a link to a file, so reading the text back would not
                // show that the link was replaced.
                EXPECT_TRUE(file.isFile() && !file.isSymLink()) << obstacle;
                EXPECT_FALSE(QFileInfo(data.path("data")).isSymLink()) << obstacle;
            }
            EXPECT_TRUE(data.outside.isAsItWas()) << obstacle;
        }
    }
}

TEST(LocalDataStorage, HasNoFileWhereAFolderStandsAndNoNameLeadsOutOfTheStorage) {
    DataFolder data;
    QDir(data.path("data")).mkdir("activities.dat");
    EXPECT_FALSE(data.storage.has("activities"));
    // From the data folder this name would climb two levels; it must throw, and no file may turn
    // up in the home.
    EXPECT_THROW(data.storage.saveAsString("../../escaped", "x"), IoError);
    EXPECT_FALSE(data.sandbox.home("escaped.dat").exists());
}

} // namespace
} // namespace dorplet
