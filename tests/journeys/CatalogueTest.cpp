#include "framework/persistence/IPersistantDataModel.h"
#include "framework/utils/FileUtil.h"
#include "model/ActivityModel.h"
#include "model/ids/SecId.h"
#include "model/ids/UserDataId.h"
#include "service/ActivityService.h"
#include "support/Firehose.h"
#include "support/Journey.h"
#include "support/Pictures.h"
#include "support/ScriptedService.h"

namespace dorplet {
namespace {

using Reply = TestServer::Reply;
using testing::HasSubstr;

struct CatalogueJourney : testing::Test {
    CatalogueJourney() { server.publish(7, {server.activity("old")}); }

    void firstStart() {
        app.emplace(Journey::Setup{.screen = {480, 320}, .service = server.url()});
        app->waitFor(SecId::MAIN_SCREEN);
    }

    void restart() {
        server.forgetRequests();
        app->setup.boots = true;
        app->restart();
    }

    /// Starts again and stops, with time running freely, once the update check has reached the server, which is to
    /// answer `canUpdate` when told to.
    void restartUntilAskedForUpdate(bool canUpdate = true) {
        server.serve(server.UPDATE_CALL, server.success(QJsonObject{{"cu", canUpdate}}).held());
        app->setup.boots = false;
        app->restart();
        app->clock().setWaitsForOutside(false);
        ASSERT_TRUE(app->clock().waitUntil([&] { return server.numHeld() == 1; }));
    }

    void answerUpdateCheck() {
        server.behave();
        server.release();
        app->clock().setWaitsForOutside(true);
        app->clock().settle();
    }

    bool isBooting() { return app->state() == "/"; }

    /// Sends each held answer `perSecond` more bytes every second while `lasting` holds, for at most `limit`
    /// milliseconds, and tells how many seconds passed since the boot's first call was held.
    int trickle(qsizetype perSecond, const std::function<bool()>& lasting, double limit = 100'000) {
        app->clock().setWaitsForOutside(false);
        app->clock().settle();
        const double start = app->clock().now();
        while (lasting() && app->clock().now() < start + limit) {
            server.release(perSecond);
            app->wait(1);
        }
        app->clock().setWaitsForOutside(true);
        return static_cast<int>((app->clock().now() - start) / 1000);
    }

    int trickleDuringBoot() {
        return trickle(1, [&] { return isBooting(); });
    }

    /// The ids in the model, once the main screen is reached.
    QString catalogueAtHome() {
        app->waitFor(SecId::MAIN_SCREEN);
        QStringList ids;
        for (const IActivity* activity : app->get<ActivityModel>().getAllActivities())
            ids << activity->id();
        return ids.join(u',');
    }

    std::ptrdiff_t numImages() {
        return std::ranges::count_if(FileUtil::getAllFiles(app->storage("activities-data"), true),
                                     [](const File& file) { return !QImage(file.nativePath()).isNull(); });
    }

    ScriptedService server;
    std::optional<Journey> app;
};

TEST_F(CatalogueJourney, AFirstStartStoresWhatASecondRestoresWithoutTheService) {
    firstStart();
    EXPECT_EQ(catalogueAtHome(), "old");
    EXPECT_EQ(numImages(), 6);
    EXPECT_EQ(server.requests(server.UPDATE_CALL).size(), 0);

    server.shutDown();
    restart();
    EXPECT_TRUE(app->get<ActivityModel>().hasData());
    EXPECT_EQ(catalogueAtHome(), "old");
}

TEST_F(CatalogueJourney, PicturesThatCameWholeThoughPaddedOrBrokenAreStoredAndTheActivityOpens) {
    const QByteArray png = noisePicture("PNG", {64, 64});
    server.serve(server.IMAGES, [&](const TestServer::Request& request) {
        const QByteArray jpeg = ScriptedService::imageAt(request.path);
        if (request.path.contains("-icon/"))
            return Reply::with(jpeg + QByteArray(3, '\0'));
        if (request.path.contains("-step/"))
            return Reply::with(jpeg + QByteArray(200'000, '\x55'));
        if (request.path.contains("-intro/"))
            return Reply::with(png.first(png.size() / 2));
        if (request.path.contains("-step-thumb/"))
            return Reply::chunked(jpeg + "and more", 100);
        return Reply::with(jpeg);
    });
    firstStart();
    EXPECT_EQ(catalogueAtHome(), "old");
    app->jumpToActivity("old");
    EXPECT_EQ(app->state(), app->activityState());
    EXPECT_THAT(app->problems().join(u'\n').toStdString(),
                HasSubstr("old-intro_229_144_auto.jpg: the picture cannot be decoded"));
    EXPECT_EQ(app->problems().size(), 1);
}

TEST_F(CatalogueJourney, AFolderWhereTheCatalogueGoesIsClearedAway) {
    app.emplace(Journey::Setup{.screen = {480, 320}, .service = server.url(), .boots = false});
    ASSERT_TRUE(QDir().mkpath(app->storage("data/activities.dat/left-over").nativePath()));
    app->clock().settle();
    EXPECT_EQ(catalogueAtHome(), "old");
    EXPECT_TRUE(QFileInfo(app->storage("data/activities.dat").nativePath()).isFile());

    server.shutDown();
    restart();
    EXPECT_EQ(catalogueAtHome(), "old");
}

TEST_F(CatalogueJourney, GoingBackDuringTheFirstDownloadNeitherRepeatsItNorFillsTheModelTwice) {
    if (!canRunPastHeldReplies())
        return;
    server.serve(server.IMAGES, [](const TestServer::Request& request) {
        return Reply::with(ScriptedService::imageAt(request.path)).held();
    });
    app.emplace(Journey::Setup{.screen = {480, 320}, .service = server.url()});
    app->clock().setWaitsForOutside(false);
    app->waitFor(SecId::FIRST_TIME_DOWNLOAD);
    ASSERT_TRUE(app->clock().waitUntil([&] { return server.numHeld() == 6; }));
    app->pressBack();
    app->waitFor(SecId::INTRO);
    app->waitFor(SecId::FIRST_TIME_DOWNLOAD);
    ASSERT_TRUE(app->clock().waitUntil([&] { return server.attempts(server.CATALOGUE_CALL).size() == 2; }));

    server.behave();
    server.release();
    app->clock().setWaitsForOutside(true);
    EXPECT_EQ(catalogueAtHome(), "old");
    EXPECT_EQ(server.requests(server.IMAGES).size(), 6);
    EXPECT_EQ(numImages(), 6);
}

TEST_F(CatalogueJourney, AHostAnswerPastOneMegabyteFailsAndTheServiceItBeganWithIsAsked) {
    ScriptedService named;
    named.publish(9, {named.activity("named")});
    // Whole and honest but for its size, so that without a limit of its own it would name the other host.
    const QByteArray honest =
        QJsonDocument(QJsonObject{{"sc", true}, {"rsp", QJsonObject{{"host", named.url()}, {"api", "api/activity/"}}}})
            .toJson();
    Firehose endless(Firehose::Framing::Chunked, qint64(1) << 30, honest.chopped(1));
    const std::pair<const char*, Reply> answers[] = {
        {"2 MB", Reply::with(honest + QByteArray((2 << 20) - honest.size(), ' '))},
        {"endless", Reply::redirectTo(endless.url())},
    };
    for (const auto& [name, answer] : answers) {
        SCOPED_TRACE(name);
        server.forgetRequests();
        named.forgetRequests();
        server.serve(server.HOST_CALL, answer);
        firstStart();
        EXPECT_EQ(catalogueAtHome(), "old");
        EXPECT_EQ(server.attempts(server.HOST_CALL).size(), 3);
        EXPECT_THAT(app->messages().join(u'\n').toStdString(),
                    HasSubstr("message from service: The answer is larger than 1 MB"));
        EXPECT_EQ(named.requests().size(), 0);
    }
}

TEST_F(CatalogueJourney, TheHostIsAskedForOnceAndRemembered) {
    ScriptedService moved;
    moved.publish(9, {moved.activity("moved")});
    server.serve(server.HOST_CALL, server.success(QJsonObject{{"host", moved.url()}, {"api", "api/activity/"}}));
    firstStart();
    EXPECT_EQ(catalogueAtHome(), "moved");

    moved.forgetRequests();
    restart();
    EXPECT_EQ(catalogueAtHome(), "moved");
    EXPECT_EQ(server.requests().size(), 0);
    ASSERT_EQ(moved.attempts().size(), 1);
    EXPECT_EQ(moved.requests(moved.UPDATE_CALL).value(0).fields["ts"], "9");
}

TEST_F(CatalogueJourney, AnUpdateReportedInTimeIsDownloadedAtOnce) {
    if (!canRunPastHeldReplies())
        return;
    firstStart();
    server.publish(8, {server.activity("new")});
    restartUntilAskedForUpdate();
    app->wait(1.9);
    EXPECT_TRUE(isBooting());
    answerUpdateCheck();
    EXPECT_FALSE(app->storage("data/activities.dat").exists());
    EXPECT_EQ(app->storage("data/activities-ts.dat").read(), "7");
    EXPECT_EQ(catalogueAtHome(), "new");
    EXPECT_EQ(numImages(), 6);
}

TEST_F(CatalogueJourney, AnUpdateReportedLateIsWaitedForUntilItIsStoredOrWithdrawn) {
    if (!canRunPastHeldReplies())
        return;
    for (const bool isWithdrawn : {false, true}) {
        SCOPED_TRACE(isWithdrawn ? "withdrawn" : "stored");
        server.publish(7, {server.activity("old")});
        firstStart();
        server.publish(8, {server.activity("new")});
        restartUntilAskedForUpdate();
        app->wait(2.1);
        EXPECT_FALSE(isBooting());
        answerUpdateCheck();
        EXPECT_EQ(catalogueAtHome(), "old");

        // The boot has no limit of its own now, but a silent service still cannot hold it for good: three attempts of
        // ten silent seconds, with the pauses between them.
        restartUntilAskedForUpdate();
        app->wait(34);
        EXPECT_FALSE(isBooting());
        EXPECT_EQ(catalogueAtHome(), "old");

        if (isWithdrawn)
            server.publish(7, {server.activity("old")});
        restartUntilAskedForUpdate(!isWithdrawn);
        app->wait(9);
        EXPECT_TRUE(isBooting());
        answerUpdateCheck();
        EXPECT_EQ(catalogueAtHome(), isWithdrawn ? "old" : "new");

        restartUntilAskedForUpdate(false);
        app->wait(2.1);
        EXPECT_FALSE(isBooting());
    }
}

TEST_F(CatalogueJourney, PicturesThatGoMissingAreFetchedAgainOnceTheServiceAnswersInTime) {
    if (!canRunPastHeldReplies())
        return;
    // References that the download skipped must never count as missing.
    const QJsonObject skipped{
        {"id", "skipped"},
        {"icon", QJsonObject{{"id", ""}, {"ext", "jpg"}}},
        {"steps", QJsonArray{QJsonObject{{"image", QJsonObject{{"id", QString(230, u'x')}, {"ext", "jpg"}}}}}}};
    server.publish(7, {server.activity("old"), skipped});
    firstStart();
    // As after a restore from a backup, which leaves the pictures out.
    app->storage("activities-data").deleteDirectory();

    using Counts = std::pair<qsizetype, qsizetype>;
    const auto catalogueCallsAndPicturesAtTheNextStart = [&] {
        restart();
        EXPECT_EQ(catalogueAtHome(), "old,skipped");
        return Counts(server.attempts(server.CATALOGUE_CALL).size(), server.requests(server.IMAGES).size());
    };
    server.serve(server.UPDATE_CALL, Reply::with("", 503));
    EXPECT_EQ(catalogueCallsAndPicturesAtTheNextStart(), Counts(0, 0));
    restartUntilAskedForUpdate(false);
    app->wait(2.1);
    answerUpdateCheck();
    EXPECT_EQ(catalogueAtHome(), "old,skipped");
    EXPECT_EQ(server.requests(server.CATALOGUE_CALL).size(), 0);

    EXPECT_EQ(catalogueCallsAndPicturesAtTheNextStart(), Counts(1, 6));
    app->storage("activities-data/icons").deleteDirectory();
    EXPECT_EQ(catalogueCallsAndPicturesAtTheNextStart(), Counts(1, 1));
    EXPECT_EQ(numImages(), 6);
    EXPECT_EQ(catalogueCallsAndPicturesAtTheNextStart(), Counts(0, 0));
}

TEST_F(CatalogueJourney, ACatalogueOfFiftyMegabytesIsStillTaken) {
    QJsonObject padded = server.activity("padded");
    padded["padding"] = QString(50 << 20, u'x');
    server.publish(7, {padded});
    firstStart();
    EXPECT_EQ(catalogueAtHome(), "padded");
    EXPECT_GT(app->storage("data/activities.dat").size(), 50 << 20);
}

TEST_F(CatalogueJourney, APictureThatNeverEndsFailsAtItsLimitAndLeavesNoRoomTaken) {
    constexpr qint64 MEGABYTE = 1 << 20;
    // Far beyond the limit: a service stuck in a loop. It opens as a picture would.
    Firehose endless(Firehose::Framing::Chunked, qint64(1) << 30, noisePicture("PNG").first(64));
    server.publish(7, {server.activity("a"), server.activity("b")});
    const QString endlessPicture = server.IMAGES + QString("b-intro/");
    server.serve(endlessPicture, Reply::redirectTo(endless.url()));
    const auto bytesIn = [](const File& folder) {
        qint64 bytes = 0;
        for (const File& file : FileUtil::getAllFiles(folder, true))
            bytes += file.isDirectory() ? 0 : file.size();
        return bytes;
    };
    app.emplace(Journey::Setup{.screen = {480, 320}, .service = server.url()});
    // Taken ahead of every write and deletion, so that what a picture under way takes is seen before it goes.
    std::atomic<qint64> peak = 0;
    std::optional<WriteInterceptor> disk([&](const File&) { peak = std::max(peak.load(), bytesIn(app->storage())); });
    // Virtual time moves on only while no picture is under way.
    qint64 idle = 0;
    const bool failed = app->clock().advanceUntil(
        [&] {
            idle = std::max(idle, bytesIn(app->storage()));
            return app->findText("Oh no!") != nullptr || peak > 256 * MEGABYTE;
        },
        60'000);
    disk.reset();
    ASSERT_TRUE(failed && peak <= 256 * MEGABYTE) << peak.load() / MEGABYTE << " MB";
    EXPECT_THAT(app->findText("Oh no!")->text().toStdString(), HasSubstr("The answer is larger than 16 MB"));
    app->screenshot("endless-picture");
    EXPECT_EQ(endless.numAnswered(), 12) << "four series of three attempts";

    // What is left is the pictures that came whole, kept for the next try, and the user data.
    const File temp = app->storage("tmp");
    const qint64 kept = bytesIn(app->storage());
    EXPECT_LT(kept - bytesIn(temp), MEGABYTE);
    qint64 pictures = 0;
    for (const File& file : FileUtil::getAllFiles(temp, true)) {
        const bool isPicture = file.isDirectory() || !QImage(file.nativePath()).isNull();
        EXPECT_TRUE(isPicture) << qPrintable(file.nativePath());
        pictures += isPicture && !file.isDirectory() ? file.size() : 0;
    }
    const qint64 whole = kept - bytesIn(temp) + pictures;
    EXPECT_LE(peak, whole + 16 * MEGABYTE + MEGABYTE) << "the picture under way takes no more than its limit";
    EXPECT_LE(idle, whole + MEGABYTE) << "an attempt that failed leaves nothing for the next to find";
    EXPECT_EQ(bytesIn(app->storage("activities-data")), 0);
    EXPECT_THAT(app->messages().join(u'\n').toStdString(), HasSubstr("Update failed: The answer is larger than 16 MB"));

    server.stopServing(endlessPicture);
    app->tap(app->waitForText("Try again"));
    EXPECT_EQ(catalogueAtHome(), "a,b");
    EXPECT_EQ(numImages(), 12);
    EXPECT_FALSE(temp.exists());
}

TEST_F(CatalogueJourney, APictureTakenOnlyForComingTwiceAlikeIsAskedForAgainOnceTheDownloadFailed) {
    const QByteArray png = noisePicture("PNG", {64, 64});
    const QString cutPicture = server.IMAGES + QString("old-intro/");
    const QString failingPicture = server.IMAGES + QString("old-step/");
    // A body that ends as it should, without a length, and holds half of the picture every time. It is taken on its
    // second attempt, a second in; the other fails on its third, three seconds in.
    server.serve(cutPicture, Reply::chunked(png.first(png.size() / 2), 100));
    server.serve(failingPicture, Reply::with("oops", 500));
    app.emplace(Journey::Setup{.screen = {480, 320}, .service = server.url()});
    app->waitForText("Oh no!");
    const QByteArray taken = app->storage("tmp/old-intro_229_144_auto.jpg").read();
    ASSERT_TRUE(taken == png.first(png.size() / 2)) << "taken as whole, and kept: " << taken.size() << " bytes";

    server.serve(cutPicture, Reply::with(png));
    server.stopServing(failingPicture);
    app->tap(app->waitForText("Try again"));
    EXPECT_EQ(catalogueAtHome(), "old");
    const QByteArray stored = app->storage("activities-data/old-intro_229_144_auto.jpg").read();
    EXPECT_TRUE(stored == png) << stored.size() << " bytes stored";
    EXPECT_EQ(numImages(), 6);
}

TEST_F(CatalogueJourney, APictureTakenOnlyForComingTwiceAlikeIsAskedForAgainByEveryUpdateUntilItComesWhole) {
    const QByteArray png = noisePicture("PNG", {64, 64});
    const QByteArray half = png.first(png.size() / 2);
    const QString cutPicture = server.IMAGES + QString("old-intro/");
    // A body that ends as it should, without a length, and holds half of the picture every time: it is taken on its
    // second attempt, and the first download ends as if it were whole.
    server.serve(cutPicture, Reply::chunked(half, 100));
    firstStart();
    const File picture = app->storage("activities-data/old-intro_229_144_auto.jpg");
    ASSERT_TRUE(picture.read() == half) << "taken as whole: " << picture.read().size() << " bytes";
    EXPECT_EQ(numImages(), 5);

    // Alone, it forces no download at the next start.
    restart();
    EXPECT_EQ(catalogueAtHome(), "old");
    EXPECT_EQ(server.attempts(server.CATALOGUE_CALL).size(), 0);

    // An update asks for it again, takes it again for coming the same, and the next update asks once more.
    for (const auto& [timestamp, body, numAttempts] : {std::tuple(8, half, 2), std::tuple(9, png, 1)}) {
        SCOPED_TRACE(timestamp);
        server.serve(cutPicture, Reply::chunked(body, 100));
        server.publish(timestamp, {server.activity("old")});
        restart();
        EXPECT_EQ(catalogueAtHome(), "old");
        EXPECT_EQ(app->storage("data/activities-ts.dat").read(), QByteArray::number(timestamp));
        EXPECT_EQ(server.attempts(cutPicture).size(), numAttempts);
        EXPECT_TRUE(picture.read() == body) << picture.read().size() << " bytes stored";
    }
    EXPECT_EQ(numImages(), 6);

    server.publish(10, {server.activity("old")});
    restart();
    EXPECT_EQ(catalogueAtHome(), "old");
    EXPECT_EQ(server.attempts(server.CATALOGUE_CALL).size(), 1);
    EXPECT_EQ(server.attempts(server.IMAGES).size(), 0) << "a picture that came whole is trusted";
}

TEST_F(CatalogueJourney, ABigCatalogueOverASlowLinkIsDownloadedHoweverLongItTakes) {
    if (!canRunPastHeldReplies())
        return;
    // A few hundred activities, at 128 kbit/s.
    QJsonArray activities;
    for (int number = 0; number < 300; ++number) {
        QJsonObject entry = server.activity("a");
        entry["id"] = QString("a%1").arg(number);
        entry["learning"] = QJsonArray{QString(7000, u'x')};
        activities.append(entry);
    }
    server.publish(7, activities);
    const Reply catalogue = server.success(QJsonObject{{"timestamp", 7}, {"activities", activities}});
    const qsizetype size = catalogue.bytes.size() - catalogue.bytes.indexOf("\r\n\r\n") - 4;
    server.serve(server.CATALOGUE_CALL, catalogue.holdingBack(size));
    constexpr qsizetype PER_SECOND = 16 << 10;
    app.emplace(Journey::Setup{.screen = {480, 320}, .service = server.url(), .boots = false});
    const auto downloading = [&] { return !app->get<ActivityModel>().hasData(); };
    EXPECT_GE(trickle(PER_SECOND, downloading, 300'000), size / PER_SECOND);

    EXPECT_GE(size, 2 << 20);
    EXPECT_EQ(app->get<ActivityModel>().getAllActivities().size(), 300);
    EXPECT_EQ(server.attempts(server.CATALOGUE_CALL).size(), 1);
    EXPECT_EQ(numImages(), 6);
}

TEST_F(CatalogueJourney, AServiceThatTricklesHoldsTheLaunchImageOnlyForTheDeadlinesOfTheBootsCalls) {
    if (!canRunPastHeldReplies())
        return;
    const Reply trickling = Reply::with(QByteArray(1000, ' ')).holdingBack(1000);
    server.serve(server.HOST_CALL, trickling);
    server.forgetRequests();
    app.emplace(Journey::Setup{.screen = {480, 320}, .service = server.url(), .boots = false});
    EXPECT_EQ(trickleDuringBoot(), 10);
    EXPECT_EQ(catalogueAtHome(), "old");

    // The host is asked for again, and the update check has no two-second limit.
    server.serve(server.UPDATE_CALL, trickling);
    app->get<IPersistantDataModel>().setValue(UserDataId::FORCE_NEXT_BOOT_UPDATE, true);
    app->setup.boots = false;
    server.forgetRequests();
    app->restart();
    EXPECT_EQ(trickleDuringBoot(), 20);
    EXPECT_EQ(catalogueAtHome(), "old");
}

TEST_F(CatalogueJourney, AChangeOfLocaleReplacesTheCatalogueOnceTheServiceAnswers) {
    firstStart();
    server.publish(7, {server.activity("nouveau")});
    app->setup.language = "fr-CA";
    server.serve(server.HOST_CALL, Reply::with("<html>Down for maintenance</html>", 503));
    restart();
    EXPECT_EQ(catalogueAtHome(), "old");
    EXPECT_EQ(server.attempts(server.HOST_CALL).size(), 3);

    server.behave();
    restart();
    EXPECT_EQ(catalogueAtHome(), "nouveau");
    EXPECT_EQ(server.requests(server.CATALOGUE_CALL).value(0).fields["locale"], "fr");
}

TEST_F(CatalogueJourney, DamagedFilesAreReplacedAtTheNextStart) {
    firstStart();
    for (const char* path : {"data/activities.dat", "data/activities-ts.dat", "stores/default.json"}) {
        app->storage(path).write("{\"damaged");
        restart();
        EXPECT_EQ(catalogueAtHome(), "old") << path;
        EXPECT_EQ(app->storage("data/activities-ts.dat").read(), "7") << path;
    }
}

TEST_F(CatalogueJourney, PicturesThatCanNoLongerBeReadAreFetchedAgainAndSpoiltOnesStay) {
    firstStart();
    const File pictures = app->storage("activities-data");
    const QStringList names = QDir(pictures.nativePath()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(names.size(), 5);
    const File cut = pictures.resolvePath(names[0]);
    const File random = pictures.resolvePath(names[1]);
    cut.write(cut.read().chopped(40));
    random.write(QByteArray(300, 'x'));
    const QByteArray spoilt[] = {cut.read(), random.read()};
    const File folders[] = {pictures.resolvePath(names[2]), pictures.resolvePath(names[3])};
    for (const File& folder : folders)
        folder.deleteFile();
    ASSERT_TRUE(QDir(pictures.nativePath()).mkpath(names[2]));
    pictures.resolvePath(names[3] + "/left/over").write("left over");
    pictures.resolvePath("icons").deleteDirectory();
    pictures.resolvePath("icons").write("in the way");

    server.serve(server.UPDATE_CALL, Reply::with("", 503));
    restart();
    EXPECT_EQ(catalogueAtHome(), "old");

    server.behave();
    restart();
    EXPECT_EQ(catalogueAtHome(), "old");
    EXPECT_EQ(cut.read(), spoilt[0]);
    EXPECT_EQ(random.read(), spoilt[1]);
    const std::vector<File> icons = pictures.resolvePath("icons").getDirectoryListing();
    ASSERT_EQ(icons.size(), 1u);
    for (const File& picture : {folders[0], folders[1], icons[0]})
        EXPECT_FALSE(QImage(picture.nativePath()).isNull()) << picture.name().toStdString();
    EXPECT_EQ(server.requests(server.IMAGES).size(), 3);
}

TEST_F(CatalogueJourney, ARememberedHostThatIsDamagedIsAskedForAgain) {
    firstStart();
    const std::pair<const char*, QVariant> damages[] = {
        {UserDataId::LAST_KNOWN_HOST, 7},
        {UserDataId::LAST_KNOWN_API, 7},
        {UserDataId::LAST_KNOWN_API, "file:///x#"},
        {UserDataId::LAST_KNOWN_API, "//elsewhere/"},
    };
    for (const auto& [key, value] : damages) {
        app->get<IPersistantDataModel>().setValue(key, value);
        app->storage("data/activities.dat").deleteFile();
        restart();
        EXPECT_EQ(catalogueAtHome(), "old") << key << " " << value.toString().toStdString();
    }
}

} // namespace
} // namespace dorplet
