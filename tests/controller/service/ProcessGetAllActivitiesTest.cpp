/*
 * Runs whole catalogue downloads against a scripted local server and looks at what is left on
 * disk, in the model and in the reports. A test shapes the server's answers or the stored files,
 * runs a download, and often calls restart to go on with the same files as a new run would.
 * Pictures are gathered in tmp and then moved into activities-data, and activities.dat is stored
 * after them, which is why many tests check those three places. CatalogueRig supplies the app side
 * and is replaced at every restart, while the server and the home folder last for the test.
 */
#include "controller/service/CatalogueRig.h"
#include "framework/utils/FileUtil.h"
#include "support/Outside.h"
#include "support/Pictures.h"
#include "support/ScriptedService.h"

#include <QDirIterator>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace dorplet {
namespace {

using Reply = TestServer::Reply;
using Files = QMap<QString, QByteArray>;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Every copy of `value` in which exactly one value, at any depth, has become `odd`.
QList<QJsonValue> mutantsOf(const QJsonValue& value, const QJsonValue& odd) {
    // Begins with odd in place of the whole value, then goes into objects and arrays. For {"x":
    // [1]} and null it gives null, {"x": null} and {"x": [null]}; a number or a string has no
    // members, so it gives just the first.
    QList<QJsonValue> mutants{odd};
    const auto mutateAt = [&](auto container, const auto& key) {
        // The list is made from the untouched member before the loop changes container, and each
        // mutant replaces the one before it in the same place, so the rest of the copy stays as it
        // was.
        for (const QJsonValue& mutant : mutantsOf(container[key], odd)) {
            container[key] = mutant;
            mutants << container;
        }
    };
    for (const QString& key : value.toObject().keys())
        mutateAt(value.toObject(), key);
    for (qsizetype index = 0; index < value.toArray().size(); ++index)
        mutateAt(value.toArray(), index);
    return mutants;
}

/// Takes every permission away from a folder while it lives, and from this thread the power that root has to pass
/// over permissions.
class Unreadable {
public:
    explicit Unreadable(const File& folder) : _folder(folder.nativePath()), _permissions(QFile::permissions(_folder)) {
        QFile::setPermissions(_folder, {});
        syscall(SYS_capget, &_header, _usual);
        __user_cap_data_struct bound[2] = {_usual[0], _usual[1]};
        // Just the effective set loses the two capabilities. They stay in the permitted set, so
        // the destructor may raise them again.
        bound[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        syscall(SYS_capset, &_header, bound);
    }
    // A copy would give the permissions back when it is destroyed, while the other still counts on
    // the folder being closed.
    Unreadable(const Unreadable&) = delete;
    Unreadable& operator=(const Unreadable&) = delete;
    ~Unreadable() {
        syscall(SYS_capset, &_header, _usual);
        QFile::setPermissions(_folder, _permissions);
    }

private:
    QString _folder;
    QFileDevice::Permissions _permissions;
    // Version 3 of the call fills two data structs, hence the arrays of two; a pid of 0 means the
    // calling thread.
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct _usual[2]{};
};

struct CatalogueDownload : testing::Test {
    CatalogueDownload() {
        server.publish(7, {server.activity("a")});
        restart();
    }

    /// Ends the run wherever it stands, and begins another on the same files.
    void restart() {
        LaunchOptions options;
        options.service = server.url();
        options.home = home.path();
        // emplace destroys the old rig before it builds the new one, so the two runs do not use
        // the files at the same time.
        app.emplace(options);
        server.forgetRequests();
    }

    void wipe() {
        // The rig goes before its files, so that nothing running writes to a folder being deleted.
        // The server's answers stay as they were set.
        app.reset();
        File(home.filePath("storage")).deleteDirectory();
        restart();
    }

    void publish(const QString& entries) { server.publish(7, json("[" + entries + "]").toArray()); }
    File stored(const QString& path) const { return app->sandbox.storage(path); }
    VirtualScheduler& clock() { return app->sandbox.clock; }

    Files filesIn(const File& folder) const {
        // Keys are paths relative to the folder, and QMap keeps them sorted, so lists of names can
        // be compared directly.
        Files files;
        for (const File& file : FileUtil::getAllFiles(folder, true)) {
            if (!file.isDirectory())
                files[QDir(folder.nativePath()).relativeFilePath(file.nativePath())] = file.read();
        }
        return files;
    }
    QStringList images() const { return filesIn(stored("activities-data")).keys(); }

    /// Whether everything below the folder is a real folder or a picture, links not followed.
    bool holdsOnlyPictures(const File& folder) const {
        // QDir::System is needed to list links that lead nowhere, and without FollowSymlinks the
        // iterator does not go into linked folders.
        for (QDirIterator entry(folder.nativePath(),
                                QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                QDirIterator::Subdirectories);
             entry.hasNext();) {
            const QFileInfo info = entry.nextFileInfo();
            if (info.isSymLink() || (!info.isDir() && QImage(info.filePath()).isNull()))
                return false;
        }
        return true;
    }

    /// Has the next download take the picture at `CUT` half, the same every time, as a picture broken at the service
    /// that must not hold the download back: a first download, which takes the temp folder over whole, or an update,
    /// whose pictures are moved in one by one beside those stored.
    void serveHalfOf(const QByteArray& picture, bool asUpdate) {
        wipe();
        server.behave();
        server.publish(7, {server.activity("a")});
        if (asUpdate) {
            // ASSERT leaves just this function, so callers wrap the call in
            // ASSERT_NO_FATAL_FAILURE to end their test as well.
            ASSERT_EQ(app->download(), "success");
        }
        server.publish(8, {server.activity("a"), server.activity("b")});
        server.serve(CUT, Reply::chunked(picture.first(picture.size() / 2), 100));
    }

    static constexpr auto CUT = "/files/thumb/b-intro/";
    static constexpr auto CUT_FILE = "activities-data/b-intro_918_578_auto.jpg";

    // Members are destroyed in reverse: app goes first, while the server it talks to and the
    // folder it writes to still exist.
    QTemporaryDir home;
    ScriptedService server;
    std::optional<CatalogueRig> app;
};

TEST_F(CatalogueDownload, StoresImagesAtTheScreensSizeAndTheDocumentWithTheirIds) {
    publish(R"({'id': 'a', 'extra': [1], 'icon': {'id': 77, 'ext': 'png'},
                'steps': [{'image': {'id': '77', 'ext': 'jpg'}}, {'image': {'id': '77', 'ext': 'jpg'}}],
                'video': {'src': 'film', 'thumb': {'id': '77', 'ext': 'png'}}})");
    // A step picture of 918 by 578 becomes 688.5 by 433.5 at this factor, and the fractions are
    // cut off: 688 by 433.
    app->get<AssetSettings>().setScaleFactor(0.75);
    ASSERT_EQ(app->download(), "success");

    const QByteArray small = server.imageAt("/files/thumb/77/75/75/auto");
    EXPECT_EQ(filesIn(stored("activities-data")),
              (Files{{"icons/77_75_75_auto.png", small},
                     {"77_75_75_auto.png", small},
                     {"77_688_433_auto.jpg", server.imageAt("/files/thumb/77/688/433/auto")}}));
    // The step picture is named twice, and the number 77 is the same id as the text, yet each file
    // is fetched once: icon, video thumb and step.
    EXPECT_EQ(server.requests(server.IMAGES).size(), 3);
    EXPECT_FALSE(stored("tmp").exists());
    EXPECT_THAT(app->progress["downloading"], ElementsAre(1 / 3., 2 / 3., 1));
    EXPECT_THAT(app->progress["finalizing"], ElementsAre(0.25, 0.5, 0.75, 1, 1));

    const QJsonValue entry = app->get<LocalDataStorageService>().loadAsJson("activities")["activities"][0];
    // Ids in the stored document carry the size, so they name the files as stored; a member such
    // as extra is kept as it came.
    EXPECT_EQ(entry["steps"][1], json("{'image': {'id': '77_688_433_auto', 'ext': 'jpg'}}"));
    EXPECT_EQ(entry["extra"], json("[1]"));
    EXPECT_EQ(app->model().getActivity("a")->icon(), "77_75_75_auto");
}

TEST_F(CatalogueDownload, ANewCatalogueFetchesOnlyWhatIsNewAndPrunesTheRest) {
    server.publish(7, {server.activity("a"), server.activity("b")});
    ASSERT_EQ(app->download(), "success");
    restart();
    server.publish(8, {server.activity("b"), server.activity("c")});
    ASSERT_EQ(app->download(), "success");
    // An activity of the server has six pictures. Those of b are stored already, so only the six
    // of c are fetched, and b and c together make the twelve below.
    EXPECT_EQ(server.requests(server.IMAGES).size(), 6);
    EXPECT_EQ(images().size(), 12);
    EXPECT_EQ(images().filter("a-"), QStringList());

    restart();
    publish("{'id': 'no-pictures'}");
    ASSERT_EQ(app->download(), "success");
    EXPECT_EQ(images(), QStringList());
    EXPECT_THAT(app->progress["finalizing"], ElementsAre(1));
}

TEST_F(CatalogueDownload, ClearsWhateverStandsWhereAFolderOrAnImageGoesAndReachesNothingOutside) {
    // For an obstacle it tells what is put in the way, for a place what belongs there.
    enum Kind { FILE, FOLDER, LINK };
    const std::tuple<const char*, Kind, std::function<void(const QString& path, const Outside& outside)>> obstacles[] =
        {
            {"a file", FILE, [](const QString& path, const Outside&) { File(path).write("in the way"); }},
            {"an empty folder", FOLDER, [](const QString& path, const Outside&) { QDir().mkpath(path); }},
            {"a folder holding a file", FOLDER,
             [](const QString& path, const Outside&) { File(path + "/left/over").write("left over"); }},
            {"a link to a file outside", LINK,
             [](const QString& path, const Outside& outside) { QFile::link(outside.path("kept"), path); }},
            {"a link to a folder outside", LINK,
             [](const QString& path, const Outside& outside) { QFile::link(outside.path("folder"), path); }},
            {"a link that leads nowhere", LINK,
             [](const QString& path, const Outside& outside) { QFile::link(outside.path("gone"), path); }},
        };
    const QString image = "a-step_918_578_auto.jpg";
    const std::pair<QString, Kind> places[] = {
        {"activities-data", FOLDER},
        {"activities-data/icons", FOLDER},
        {"tmp", FOLDER},
        {"tmp/icons", FOLDER},
        {"activities-data/" + image, FILE},
        {"tmp/" + image, FILE},
        {"tmp/" + image + ".part", FILE},
        {"tmp/" + image + ".unproven", FILE},
    };

    // Each pass has eight places and six obstacles. The four folder places skip the two folder
    // obstacles and the four file places the one file, which leaves 4 x 4 + 4 x 5 = 36 runs, 72 in
    // both passes.
    for (const bool isStored : {false, true}) {
        for (const auto& [place, belongs] : places) {
            for (const auto& [obstacle, kind, put] : obstacles) {
                // A file where an image goes is one that is stored, or complete in the temp folder.
                if (kind == belongs)
                    continue;
                SCOPED_TRACE(QString("%1 at %2%3")
                                 .arg(obstacle, place, isStored ? " over a stored catalogue" : "")
                                 .toStdString());
                wipe();
                // Over a stored catalogue that lacks the one image, which is fetched again.
                if (isStored) {
                    ASSERT_EQ(app->download(), "success");
                    stored("activities-data/" + image).deleteFile();
                }
                // Made anew for each run and looked at once the download is over: what the links
                // lead to must be neither changed nor deleted.
                const Outside outside;
                // The place is emptied and its parent made first, because a link cannot be made
                // where something stands or without a parent folder.
                stored(place).deleteDirectory();
                QDir().mkpath(stored(place).parent().nativePath());
                put(stored(place).nativePath(), outside);

                ASSERT_EQ(app->download(), "success");
                EXPECT_EQ(images().size(), 6);
                EXPECT_TRUE(holdsOnlyPictures(stored("activities-data")));
                EXPECT_FALSE(stored("tmp").exists());
                EXPECT_TRUE(outside.isAsItWas());
            }
        }
    }
}

TEST_F(CatalogueDownload, AFolderThatCannotBeListedFailsTheMovesAndKeepsWhatIsStored) {
    ASSERT_EQ(app->download(), "success");
    const Files before = filesIn(stored("activities-data"));
    restart();
    server.publish(8, {server.activity("a"), server.activity("b")});
    std::optional<Unreadable> icons;
    // From the last image in until the moves begin or fail.
    app->get<ProcessGetAllActivitiesProgress>().add(&*app, [&](double progress, const QString& phase) {
        // The folder is closed when the last picture has arrived and opened again with the next
        // report. The failure handler opens it too, since the checks below must read it.
        if (phase == ProcessGetAllActivitiesProgress::DOWNLOADING && progress == 1)
            icons.emplace(stored("activities-data/icons"));
        else
            icons.reset();
    });
    app->get<ProcessGetAllActivitiesFailure>().add(&*app, [&] { icons.reset(); });
    EXPECT_THAT(app->download(), HasSubstr("Could not list"));
    EXPECT_EQ(filesIn(stored("activities-data")), before);
    EXPECT_FALSE(app->model().hasActivity("b"));

    restart();
    ASSERT_EQ(app->download(), "success");
    EXPECT_EQ(images().size(), 12);
    // The pictures of b had arrived in tmp before the failure, so the next run moves them in
    // without a request.
    EXPECT_EQ(server.requests(server.IMAGES).size(), 0);
}

TEST_F(CatalogueDownload, RefusesWhatIsNoCatalogueBeforeTouchingAnything) {
    ASSERT_EQ(app->download(), "success");
    const Files before = filesIn(stored(""));
    // The first reply is not JSON at all, as a network's sign-in page would be; the others are
    // well-formed answers that lack a list of activities.
    for (const Reply& reply : {Reply::with("<html>Sign in to this network</html>"), server.success(json("{}")),
                               server.success(json("[1]")), server.success(json("{'activities': 'none'}"))}) {
        server.serve(server.CATALOGUE_CALL, reply);
        EXPECT_EQ(app->download(), "Data object doesn't have the correct format.");
        EXPECT_EQ(filesIn(stored("")), before);
        EXPECT_FALSE(app->get<Injector>().hasMapping<RawUpdateData>());
    }
}

TEST_F(CatalogueDownload, ABadImageFailsItAndTheNextAttemptFetchesOnlyThatOne) {
    const QString bad = "/files/thumb/a-step/";
    // Each case holds the reply, a part of the expected message, and whether the next download's
    // request for the picture carries the field ck.
    const std::tuple<Reply, const char*, bool> cases[] = {
        {Reply::with("oops", 500), "status 500", true},
        {Reply::with(""), "empty", true},
        {Reply::with("half a picture").cutShortBy(5), "closed", false},
    };
    for (const auto& [reply, reason, avoidsCaches] : cases) {
        wipe();
        // Held, so that the other images are in before this one fails.
        server.serve(bad, reply.held());
        app->startDownload();
        // Five of the six pictures are in and the bad one is held. What is released next fails
        // alone, and the replies to its retries are not held.
        ASSERT_TRUE(clock().waitUntil([&] { return app->progress["downloading"].size() == 5 && server.numHeld(); }));
        server.serve(bad, reply);
        server.release();
        app->finish();
        ASSERT_EQ(app->outcomes.size(), 1);
        EXPECT_THAT(app->outcomes.takeFirst().toStdString(), HasSubstr(reason));
        EXPECT_EQ(server.attempts(bad).size(), 3);
        // Nothing is moved before the set is complete, but the five stay in tmp, so the next
        // download makes one request.
        EXPECT_EQ(images(), QStringList());
        EXPECT_FALSE(stored("data/activities.dat").exists());

        server.stopServing(bad);
        server.forgetRequests();
        ASSERT_EQ(app->download(), "success");
        ASSERT_EQ(server.attempts(server.IMAGES).size(), 1);
        EXPECT_EQ(server.requests(bad).last().fields.contains("ck"), avoidsCaches);
        EXPECT_EQ(stored("activities-data/a-step_918_578_auto.jpg").read(), server.imageAt(bad + "918/578/auto"));
    }
}

TEST_F(CatalogueDownload, AFailedDownloadLeavesNoPartOfAPictureBehind) {
    if (!canRunPastHeldReplies())
        return;
    // Five pictures are under way, their last bytes held, while the sixth fails each of its attempts, cut short.
    server.serve(server.IMAGES, [](const TestServer::Request& request) {
        return Reply::with(ScriptedService::imageAt(request.path)).holdingBack(100);
    });
    // A server of its own for the failing picture, so that its held replies are counted apart from
    // the five of the other server.
    TestServer failing;
    failing.serve("/", Reply::with("half a picture").cutShortBy(5).held());
    server.serve("/files/thumb/a-step/", Reply::redirectTo(failing.url()));
    const File failingPart = stored("tmp/a-step_918_578_auto.jpg.part");
    const auto partsWithBytes = [&] {
        Files parts = filesIn(stored("tmp"));
        parts.removeIf([](const auto& part) { return !part.key().endsWith(".part") || part.value().isEmpty(); });
        return parts.size();
    };
    // The clock must not wait for the held transfers, which would not end by themselves.
    clock().setWaitsForOutside(false);
    app->startDownload();
    ASSERT_TRUE(clock().waitUntil([&] { return server.numHeld() == 5 && partsWithBytes() == 5; }));
    for (int attempt = 1; attempt <= 3; ++attempt) {
        ASSERT_TRUE(clock().waitUntil([&] { return failing.numHeld() == 1; })) << attempt;
        failing.release();
        ASSERT_TRUE(clock().waitUntil([&] { return !failingPart.exists(); })) << "what the attempt brought is deleted";
        // Passes the pause before the next attempt, and after the third lets the failure be
        // reported.
        clock().advance(2'000);
    }

    ASSERT_EQ(app->outcomes.size(), 1);
    EXPECT_THAT(app->outcomes.first().toStdString(), HasSubstr("closed"));
    EXPECT_EQ(partsWithBytes(), 0);
    EXPECT_TRUE(clock().waitUntil([&] { return server.numHeld() == 0; })) << "the transfers under way are stopped";
    EXPECT_EQ(images(), QStringList());
}

TEST_F(CatalogueDownload, APictureThatCameWholeIsStoredAsItCameAndOneCutShortNever) {
    const QString path = "/files/thumb/a-step/";
    const QByteArray jpeg = server.imageAt(path + "918/578/auto");
    const QByteArray png = noisePicture("PNG");
    const QByteArray thumbnail = server.imageAt("thumbnail");
    // The embedded thumbnail is a JPEG with an end marker of its own, so a cut right after it
    // looks like a finished picture to a check of the last bytes alone.
    const QByteArray photo = withThumbnail(jpeg, thumbnail);
    // Its first chunk ends with the thumbnail.
    const qsizetype thumbnailEnd = photo.indexOf(thumbnail) + thumbnail.size();
    const QByteArray afterItsEnd(200'000, '\x55');

    using Replies = std::function<Reply(int attempt)>;
    const auto always = [](const Reply& reply) { return [reply](int) { return reply; }; };
    // Cuts after as many chunks of 100 bytes as there were attempts, so three attempts bring 100,
    // 200 and 300 bytes and no two are alike.
    const auto cutFurtherEachTime = [](const QByteArray& body) {
        return [body](int attempt) { return Reply::chunkedCutAfter(attempt, body, 100); };
    };
    struct Case {
        const char* name;
        Replies replies;
        /// Empty when nothing is to be stored.
        QByteArray stored;
        int numRequests;
    };
    // With a length announced, the body is taken as it came, even half a picture. In chunks, an
    // unfinished picture is taken only when two attempts in a row bring the same bytes. The last
    // case brings 200, 100 and 200 bytes: the first and third agree but do not follow each other,
    // so it is refused.
    const Case cases[] = {
        // As long as announced.
        {"a padded JPEG", always(Reply::with(jpeg + QByteArray(3, '\0'))), jpeg + QByteArray(3, '\0'), 1},
        {"a photo with more after its picture", always(Reply::with(jpeg + afterItsEnd)), jpeg + afterItsEnd, 1},
        {"a PNG with bytes after IEND", always(Reply::with(png + "more")), png + "more", 1},
        {"half a PNG", always(Reply::with(png.first(png.size() / 2))), png.first(png.size() / 2), 1},
        {"a JPEG short of its end", always(Reply::with(jpeg.chopped(1))), jpeg.chopped(1), 1},
        // In chunks, without a length.
        {"a padded JPEG in chunks", always(Reply::chunked(jpeg + QByteArray(3, '\0'), 100)), jpeg + QByteArray(3, '\0'),
         1},
        {"a PNG in chunks with bytes after IEND", always(Reply::chunked(png + afterItsEnd, 1000)), png + afterItsEnd,
         1},
        {"a photo cut after its thumbnail, then whole",
         [&](int attempt) {
             return attempt == 1 ? Reply::chunkedCutAfter(1, photo, thumbnailEnd) : Reply::chunked(photo, 100);
         },
         photo, 2},
        {"a JPEG short of its end, the same twice", always(Reply::chunked(jpeg.chopped(10), 100)), jpeg.chopped(10), 2},
        {"a JPEG cut further each time", cutFurtherEachTime(jpeg), {}, 3},
        {"a PNG cut further each time", cutFurtherEachTime(png), {}, 3},
        {"a JPEG cut in two places by turns",
         [&](int attempt) { return Reply::chunkedCutAfter(attempt % 2 + 1, jpeg, 100); },
         {},
         3},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        wipe();
        // A copy of a request that Qt sends again on its own gets the same answer.
        int attempt = 0;
        server.serve(path, [&](const TestServer::Request& request) {
            if (!request.isCopy)
                ++attempt;
            return each.replies(attempt);
        });
        const std::string outcome = app->download();
        EXPECT_EQ(server.attempts(path).size(), each.numRequests);
        const File file = stored("activities-data/a-step_918_578_auto.jpg");
        const QByteArray kept = file.exists() ? file.read() : QByteArray();
        // Compared inside EXPECT_TRUE so that a failure prints a size instead of a whole picture's
        // bytes.
        EXPECT_TRUE(kept == each.stored) << kept.size() << " bytes kept";
        if (each.stored.isEmpty()) {
            // Qt's client now and then sees such a cut for what it is.
            EXPECT_THAT(outcome, AnyOf(HasSubstr("The picture was cut short"), HasSubstr("Connection closed")));
            EXPECT_FALSE(stored("data/activities.dat").exists());
        } else {
            EXPECT_EQ(outcome, "success");
        }
    }
}

TEST_F(CatalogueDownload, APictureTakenForComingTwiceAlikeCountsForItsOwnDownloadAlone) {
    const QString cut = "/files/thumb/a-intro/";
    const QString failing = "/files/thumb/a-step/";
    const QByteArray png = noisePicture("PNG");
    // Taken on its second attempt, before the other fails on its third.
    server.serve(cut, Reply::chunked(png.first(png.size() / 2), 100));
    server.serve(failing, Reply::with("oops", 500));
    EXPECT_THAT(app->download(), HasSubstr("500"));
    EXPECT_EQ(server.attempts(cut).size(), 2);
    const File taken = stored("tmp/a-intro_918_578_auto.jpg");
    ASSERT_TRUE(taken.read() == png.first(png.size() / 2));

    // Whole now, and kept for the next download, though this one fails as well.
    restart();
    server.serve(cut, Reply::with(png));
    EXPECT_THAT(app->download(), HasSubstr("500"));
    // The half in tmp was not relied on: the picture is asked for again, and as a whole one it
    // needs one attempt.
    EXPECT_EQ(server.attempts(cut).size(), 1);
    EXPECT_TRUE(taken.read() == png);

    restart();
    server.stopServing(failing);
    ASSERT_EQ(app->download(), "success");
    // Its length was announced, so the picture from the failed run counts as complete and is moved
    // in without a request.
    EXPECT_EQ(server.attempts(cut).size(), 0);
    EXPECT_TRUE(stored("activities-data/a-intro_918_578_auto.jpg").read() == png);
}

TEST_F(CatalogueDownload, WhereverAKillStopsAPictureTakenForComingTwiceAlikeItIsAskedForAgain) {
    const File taken = stored("tmp/a-intro_918_578_auto.jpg");
    const QByteArray png = noisePicture("PNG");
    server.serve("/files/thumb/a-intro/", Reply::chunked(png.first(png.size() / 2), 100));
    server.serve("/files/thumb/a-step/", Reply::with("oops", 500));
    // What a kill ahead of each write for the picture would leave in the temp folder, and one after the last.
    std::vector<Files> kills;
    // The interceptor is called before each write. The prefix takes in the picture and the files
    // named after it, such as .part and .unproven.
    std::optional<WriteInterceptor> disk([&](const File& target) {
        if (target.nativePath().startsWith(taken.nativePath()))
            kills.push_back(filesIn(stored("tmp")));
    });
    EXPECT_THAT(app->download(), HasSubstr("500"));
    // Ended before the replays below, whose writes must not add to kills while the loop walks
    // through it.
    disk.reset();
    kills.push_back(filesIn(stored("tmp")));
    // Makes sure that the half really stood under its final name, or the replays would prove
    // nothing.
    ASSERT_TRUE(kills.back().value(taken.name()) == png.first(png.size() / 2));

    server.stopServing("/files/thumb/a-step/");
    server.serve("/files/thumb/a-intro/", Reply::with(png));
    for (const Files& kill : kills) {
        SCOPED_TRACE(QStringList(kill.keys()).join(u' ').toStdString());
        wipe();
        for (const auto& [path, bytes] : kill.asKeyValueRange())
            stored("tmp/" + path).write(bytes);
        ASSERT_EQ(app->download(), "success");
        EXPECT_TRUE(stored("activities-data/a-intro_918_578_auto.jpg").read() == png);
    }
}

TEST_F(CatalogueDownload, WhereverAKillFallsInADownloadThatTakesAPictureForComingTwiceAlikeItIsAskedForAgain) {
    const QByteArray png = noisePicture("PNG");
    for (const bool asUpdate : {false, true}) {
        SCOPED_TRACE(asUpdate ? "an update" : "a first download");
        ASSERT_NO_FATAL_FAILURE(serveHalfOf(png, asUpdate));
        // What a kill ahead of each write would leave, and one after the last.
        std::vector<Files> kills;
        // Takes in the whole storage, because the moves and the catalogue are part of what a kill
        // can interrupt here.
        std::optional<WriteInterceptor> disk([&](const File&) { kills.push_back(filesIn(stored(""))); });
        ASSERT_EQ(app->download(), "success");
        disk.reset();
        kills.push_back(filesIn(stored("")));
        ASSERT_TRUE(kills.back().value(CUT_FILE) == png.first(png.size() / 2));

        server.serve(CUT, Reply::with(png));
        for (const Files& kill : kills) {
            SCOPED_TRACE(QStringList(kill.keys()).join(u' ').toStdString());
            wipe();
            for (const auto& [path, bytes] : kill.asKeyValueRange())
                stored(path).write(bytes);
            // Even the last snapshot, taken after a successful download, must lead to another
            // request for the half.
            ASSERT_EQ(app->download(), "success");
            EXPECT_TRUE(stored(CUT_FILE).read() == png);
        }
    }
}

TEST_F(CatalogueDownload, APictureTakenForComingTwiceAlikeIsAskedForAgainWhereTheCatalogueCouldNotBeStored) {
    const QByteArray png = noisePicture("PNG");
    for (const bool asUpdate : {false, true}) {
        SCOPED_TRACE(asUpdate ? "an update" : "a first download");
        ASSERT_NO_FATAL_FAILURE(serveHalfOf(png, asUpdate));
        // Fails just the catalogue's own file. The pictures are moved before it is written, so the
        // half is already in activities-data when the download fails.
        std::optional<WriteInterceptor> disk([](const File& target) {
            if (target.name() == "activities.dat")
                throw IoError("disk full");
        });
        EXPECT_EQ(app->download(), "disk full");
        disk.reset();
        ASSERT_TRUE(stored(CUT_FILE).read() == png.first(png.size() / 2)) << "the pictures are in";

        restart();
        server.serve(CUT, Reply::with(png));
        ASSERT_EQ(app->download(), "success");
        // One attempt: the picture is asked for though its file is in place, and comes whole.
        EXPECT_EQ(server.attempts(CUT).size(), 1);
        EXPECT_TRUE(stored(CUT_FILE).read() == png);
    }
}

TEST_F(CatalogueDownload, WhatAClosedAppLeftBehindNeverReachesTheImageFolder) {
    server.serve(server.IMAGES, Reply::with("half a picture").holdingBack(5));
    app->startDownload();
    // The last 5 of the 14 bytes are held, so each of the six pictures has 9 of them, "half a pi",
    // when the app goes.
    ASSERT_TRUE(clock().waitUntil([&] { return filesIn(stored("tmp")).values().count("half a pi") == 6; }));
    restart();
    stored("tmp/b-step_918_578_auto.jpg").write("");
    stored("activities-data/b-intro_918_578_auto.jpg").write("");
    // A picture taken for coming twice alike, with its marker, as the temp folder taken over whole brings it in.
    stored("activities-data/a-step_918_578_auto.jpg").write("half a picture");
    stored("activities-data/a-step_918_578_auto.jpg.unproven").write("");

    server.behave();
    server.publish(8, {server.activity("a"), server.activity("b")});
    ASSERT_EQ(app->download(), "success");
    const Files files = filesIn(stored("activities-data"));
    EXPECT_EQ(files.size(), 12);
    for (const QByteArray& bytes : files)
        EXPECT_FALSE(QImage::fromData(bytes).isNull());
    // The empty file found in tmp makes the request carry ck.
    EXPECT_TRUE(server.requests("/files/thumb/b-step/").value(0).fields.contains("ck"));
}

TEST_F(CatalogueDownload, AFirstDownloadResumedAfterACutBringsOnlyItsImagesIn) {
    server.serve(server.IMAGES, Reply::with("half a picture").holdingBack(5));
    app->startDownload();
    ASSERT_TRUE(clock().waitUntil([&] { return filesIn(stored("tmp")).size() == 6; }));
    restart();
    // A first download takes tmp over whole, so a picture that the catalogue no longer names has
    // to be dropped on the way.
    stored("tmp/a-old_918_578_auto.jpg").write("no longer named");

    server.behave();
    ASSERT_EQ(app->download(), "success");
    const Files files = filesIn(stored("activities-data"));
    EXPECT_EQ(files.size(), 6);
    for (const auto& [path, bytes] : files.asKeyValueRange())
        EXPECT_FALSE(QImage::fromData(bytes).isNull()) << path.toStdString();
    EXPECT_FALSE(stored("tmp").exists());
}

TEST_F(CatalogueDownload, NamesThatAreNotPlainAreSkipped) {
    QJsonArray steps;
    // The names climb out of the folder, are absolute, use a backslash, hold a null character or
    // half a surrogate pair, or are 300 characters long. Each is tried as an id and as an ext,
    // beside a part that is in order.
    for (const QString& name : {QString("../../x"), QString("/tmp/x"), QString("..\\x"), QString(".."),
                                QString(u'x') + QChar(0), QString(QChar(0xD800)), QString(300, u'x')}) {
        steps << QJsonObject{{"image", QJsonObject{{"id", name}, {"ext", "jpg"}}},
                             {"thumb", QJsonObject{{"id", "fine"}, {"ext", name}}}};
    }
    steps << json("{'image': {'id': '', 'ext': 'jpg'}, 'thumb': {'id': '* ?%\u00e9', 'ext': 'jpg'}}");
    // Named as what the download keeps beside another image.
    steps << json("{'image': {'id': 'fine', 'ext': 'part'}, 'thumb': {'id': 'fine', 'ext': 'unproven'}}");
    server.publish(7, {QJsonObject{{"id", "a"}, {"steps", steps}}, server.activity("../x"), server.activity("UI")});

    ASSERT_EQ(app->download(), "success");
    // The whole home folder is listed, so a file that landed outside storage would show. Stars,
    // spaces and question marks are allowed in a name; the two activities with unusable ids leave
    // nothing.
    EXPECT_EQ(filesIn(File(home.path())).keys(),
              (QStringList{"storage/activities-data/* ?%\u00e9_740_760_auto.jpg", "storage/data/activities-ts.dat",
                           "storage/data/activities.dat"}));
    EXPECT_EQ(app->model().getAllActivities().size(), 1u);
}

TEST_F(CatalogueDownload, NoOddValueInAnEntryKeepsTheOthersOut) {
    for (const QJsonValue& odd : json("[null, -1e99, '', '../../x', [[]], {}]").toArray()) {
        QJsonArray entries;
        for (const QJsonValue& mutant : mutantsOf(server.activity("odd"), odd))
            entries << mutant;
        // The sound entry comes last, after the mutants, so an entry that stops the parsing would
        // keep it out.
        server.publish(7, entries << server.activity("sound"));
        wipe();
        ASSERT_EQ(app->download(), "success");
        EXPECT_TRUE(app->model().hasActivity("sound"));
        EXPECT_EQ(filesIn(File(home.path())).size(), images().size() + 2);
    }
}

TEST_F(CatalogueDownload, RunsOnceAtATimeTenImagesAbreastAndFillsTheModelOnce) {
    server.publish(7, {server.activity("a"), server.activity("b")});
    server.serve(server.IMAGES, Reply::with("picture").held());
    int numCatalogues = 0;
    app->get<ActivityServiceOnSuccess>().add(&*app, [&] { ++numCatalogues; });
    app->startDownload();
    app->startDownload();
    // Both calls have brought a catalogue, yet ten of the twelve pictures are under way: the other
    // two wait for a place.
    ASSERT_TRUE(clock().waitUntil([&] { return numCatalogues == 2 && server.numHeld() == 10; }));
    server.behave();
    server.release();
    clock().settle();
    EXPECT_EQ(std::exchange(app->outcomes, {}), QStringList{"success"});
    // Twelve and not twenty-four: the second catalogue was turned away while the first was being
    // processed.
    EXPECT_EQ(server.requests(server.IMAGES).size(), 12);

    EXPECT_EQ(app->download(), "success");
    EXPECT_EQ(app->model().getAllActivities().size(), 2u);
}

TEST_F(CatalogueDownload, ACancelStopsTheTransfersWithoutAReport) {
    server.serve(server.IMAGES, Reply::with("picture").held());
    app->startDownload();
    ASSERT_TRUE(clock().waitUntil([&] { return server.numHeld() == 6; }));
    app->get<CancelProcessGetAllActivities>().dispatch();
    EXPECT_TRUE(clock().waitUntil([&] { return server.numHeld() == 0; }));
    server.behave();
    // The outcomes are not emptied in between, so a report of the cancelled download would appear
    // before this success.
    EXPECT_EQ(app->download(), "success");
}

TEST_F(CatalogueDownload, ADiskThatFillsUpAtAnyWriteIsReportedAndRecoveredFrom) {
    ASSERT_EQ(app->download(), "success");
    const Files whole = filesIn(stored(""));

    // Allows one more write each time round and ends with the first download that gets through, so
    // the disk fills up at a later write in each run.
    for (int numWritesLeft = 0;; ++numWritesLeft) {
        SCOPED_TRACE(numWritesLeft);
        wipe();
        std::optional<WriteInterceptor> disk([left = numWritesLeft](const File& target) mutable {
            // With numWritesLeft at 2, two writes pass and the third and later ones throw. The
            // timestamp's write uses up a count but is let through.
            if (left-- <= 0 && target.name() != "activities-ts.dat")
                throw IoError("disk full");
        });
        const std::string outcome = app->download();
        disk.reset();
        if (outcome != "success") {
            ASSERT_EQ(outcome, "disk full");
            ASSERT_FALSE(app->model().hasData());
            ASSERT_FALSE(stored("data/activities.dat").exists());
            restart();
            ASSERT_EQ(app->download(), "success");
        }
        // Both ways must end with the files of an undisturbed download, byte for byte.
        ASSERT_EQ(filesIn(stored("")), whole);
        if (outcome == "success")
            break;
    }
}

} // namespace
} // namespace dorplet
