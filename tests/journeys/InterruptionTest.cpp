/*
 * Checks that the app comes through when one of its writes fails, its disk refuses to write, or
 * its process is killed. An errand supplies the server's replies, the lead-up, the work to
 * interrupt and the checks on the next start; the parameterised tests take it through setUp,
 * prepare, run and expectWhole in that order. Failed writes are thrown from a WriteInterceptor in
 * this process, while the kill test runs this same program again as a child that kills itself. The
 * interrupted journey and the one that checks it share a temporary home directory, so what the
 * second one finds is what the first left on disk.
 */
#include "framework/persistence/IPersistantDataModel.h"
#include "framework/utils/FileUtil.h"
#include "model/ActivityModel.h"
#include "model/ids/SecId.h"
#include "model/ids/UserDataId.h"
#include "service/PhotoService.h"
#include "signals/service/PhotoServiceOnUpdate.h"
#include "support/Journey.h"
#include "support/ScriptedService.h"
#include "support/Soak.h"
#include "support/TestCard.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>
#include <csignal>
#include <iostream>
#include <thread>
#include <unistd.h>

namespace dorplet {
namespace {

using namespace std::chrono_literals;
using Reply = TestServer::Reply;

/// Saves a photo from the activity's screen, and waits until the camera has closed.
void takePhoto(Journey& app) {
    app.jumpTo(SecId::CAMERA);
    // The first button takes the picture and the second accepts it, so the order matters.
    for (const char* button : {"SPR_btn_green_big", "btn_yes"}) {
        app.tap(app.clip(button));
        app.wait(0.1);
    }
    app.wait(2.5);
}

/// Something that the app does with its files, and what must hold however that was cut short.
class Errand {
public:
    using Announce = std::function<void(const QString& id)>;

    virtual ~Errand() = default;

    /// With `isSlow`, what the errand downloads arrives a piece at a time.
    virtual void setUp(ScriptedService& server, bool isSlow) const = 0;
    /// Leads up to the part that is interrupted.
    virtual void prepare(Journey&) const {}
    /// Passes on what the app announces as saved.
    virtual void run(Journey& app, const Announce& announce) const = 0;
    /// `app` is the next start, on its main screen.
    virtual void expectWhole(Journey& app, const QStringList& announced) const = 0;
};

// A catalogue download into an empty home. Afterwards activities-data must hold each served
// picture, complete, and no other file with content.
class FirstStart final : public Errand {
public:
    void setUp(ScriptedService& server, bool isSlow) const override {
        // Slow replies make for more writes, which only the random kills can afford.
        const QString entry = "{'id': 'a', 'icon': {'id': 'icon', 'ext': 'jpg'}, 'steps': [%1]}";
        // A single step keeps the number of writes low, because failEachWriteInTurn repeats the
        // whole errand for each of them.
        QStringList steps;
        for (int step = 0; step < (isSlow ? 15 : 1); ++step)
            steps << QString("{'image': {'id': 'step%1', 'ext': 'jpg'}}").arg(step);
        server.publish(7, {json(entry.arg(steps.join(u',')))});
        // The handler is called long after setUp has returned, so it keeps its own copy of isSlow.
        // A slow image of 1100 bytes has 1000 held back, which launchAndAwaitDeath then releases
        // bit by bit.
        server.serve(server.IMAGES, [isSlow](const TestServer::Request& request) {
            const QByteArray image = ScriptedService::imageAt(request.path);
            return Reply::with(image).holdingBack(isSlow ? image.size() - 100 : 0);
        });
    }

    void run(Journey& app, const Announce&) const override {
        app.clock().settle();
        const ActivityModel& model = app.get<ActivityModel>();
        // The result goes unchecked on purpose: an interrupted download may not deliver its data
        // within the 15 virtual seconds, and run must still return so that the next start can be
        // judged.
        app.clock().advanceUntil([&] { return model.hasData(); }, 15'000);
    }

    void expectWhole(Journey& app, const QStringList&) const override {
        const IActivity* activity = app.get<ActivityModel>().getActivity("a");
        // Has to be an ASSERT, since the lines below dereference the activity.
        ASSERT_TRUE(activity);
        // Maps each expected file's path to its bytes. The loop below takes entries out as it
        // meets their files.
        QMap<QString, QByteArray> served;
        const auto addServed = [&](const QString& folder, QString id) {
            // The path must be built first, because replace() changes id in place. An id "x_y" is
            // stored as x_y.jpg but was served under x/y.
            const QString path = app.storage(folder + id + ".jpg").nativePath();
            served[path] = ScriptedService::imageAt(ScriptedService::IMAGES + id.replace(u'_', u'/'));
        };
        addServed("activities-data/icons/", activity->icon());
        for (int step = 0; step < activity->numSteps(); ++step)
            addServed("activities-data/", activity->getStep(step).image());

        // Directories are let through before take() is reached. A file that nobody served has no
        // entry, so take() returns an empty array and any content in the file fails the
        // comparison.
        for (const File& file : FileUtil::getAllFiles(app.storage("activities-data"), true))
            EXPECT_TRUE(file.isDirectory() || file.read() == served.take(file.nativePath())) << qPrintable(file.name());
        // The keys still left belong to pictures that were served but are not on the disk.
        EXPECT_THAT(served.keys(), testing::IsEmpty());
        EXPECT_FALSE(app.storage("tmp").exists());
        // The 7 is the number that setUp published the catalogue with.
        EXPECT_EQ(app.storage("data/activities-ts.dat").read(), "7");
        EXPECT_EQ(app.get<IPersistantDataModel>().getValue(UserDataId::LAST_KNOWN_HOST), app.setup.service);
    }
};

/// Two photos, and the start that makes their thumbnails.
class PhotoSave final : public Errand {
public:
    void setUp(ScriptedService& server, bool) const override { server.publish(7, {json("{'id': 'a'}")}); }

    void prepare(Journey& app) const override {
        // setupOn leaves boots off, so this errand turns it on before the clock first runs.
        app.setup.boots = true;
        // The way to the main screen belongs in prepare, because both drivers install their
        // WriteInterceptor only after it: these writes are neither counted nor failed.
        app.clock().settle();
        app.toMainScreen();
    }

    void run(Journey& app, const Announce& announce) const override {
        app.get<PhotoServiceOnUpdate>().add(&app, [announce](const QStringList& ids) { announce(ids.last()); });
        for (int photo = 0; photo < 2; ++photo)
            takePhoto(app);
        // The restart is part of run so that the writes of the thumbnails can be interrupted too.
        app.restart();
        app.wait(1);
    }

    void expectWhole(Journey& app, const QStringList& announced) const override {
        const PhotoService& service = app.get<PhotoService>();
        // A superset is enough: a photo may have reached the disk just before its announcement was
        // cut off, but one that was announced must be there.
        EXPECT_THAT(service.ids(), testing::IsSupersetOf(announced));
        for (const std::vector<File>& files : {service.photos(), service.thumbs()}) {
            for (const File& file : files) {
                // A JPEG ends with the bytes FF D9, so a file that was cut short fails here even
                // if a decoder would still show part of it.
                constexpr auto endOfJpeg = "\xFF\xD9";
                EXPECT_TRUE(file.exists() && file.read().endsWith(endOfJpeg) &&
                            showsTestCard(QImage(file.nativePath())))
                    << qPrintable(file.nativePath());
            }
        }
    }
};

// The name becomes the last part of the test's name, so it may hold only letters, digits and
// underscores. The errand is shared because GoogleTest copies its parameters.
struct NamedErrand {
    const char* name;
    std::shared_ptr<const Errand> errand;

    // GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName builds the
    // test's name from it.
    friend void PrintTo(const NamedErrand& named, std::ostream* out) { *out << named.name; }
};

class Interruption : public testing::TestWithParam<NamedErrand> {
protected:
    static const Errand& errand() { return *GetParam().errand; }

    // Journeys given the same home see the same files. The camera's picture is written there as
    // well, before an interceptor is in place, so it is not counted among the errand's writes.
    static Journey::Setup setupOn(const QString& home, const QString& service) {
        const QString camera = writePicture(File(home).resolvePath("card.png"), testCard({320, 240}));
        return {.screen = {480, 320}, .service = service, .camera = camera, .home = home, .boots = false};
    }

    // Starts the app again on the files that the interruption left, with the disk working. The
    // server must answer normally by now, since the app has to reach its main screen without
    // reporting a problem.
    void expectRecovery(const QTemporaryDir& home, const QStringList& announced) {
        Journey app(setupOn(home.path(), server.url()));
        app.clock().settle();
        app.waitFor(SecId::MAIN_SCREEN);
        EXPECT_THAT(app.problems(), testing::IsEmpty());
        errand().expectWhole(app, announced);
    }

    /// Fails the first write, then the second, and so on until the errand has no more.
    void failEachWriteInTurn(bool diskStaysFull) {
        errand().setUp(server, false);
        int victim = 1;
        // numWrites starts at 1 only to let the first round in, and each round counts afresh. If
        // victim 3 sees 5 writes, victim 4 follows; if victim 4 then sees only 3, the next victim,
        // 5, is beyond them and the loop ends.
        for (int numWrites = 1; victim <= numWrites && !HasFailure(); ++victim) {
            SCOPED_TRACE(QString("write %1").arg(victim).toStdString());
            const QTemporaryDir home;
            QStringList announced;
            {
                // The inner block ends this journey before expectRecovery opens another on the
                // same home.
                Journey app(setupOn(home.path(), server.url()));
                errand().prepare(app);
                numWrites = 0;
                // Throwing here takes the place of the write. With victim 2, write 2 alone fails,
                // or writes 2, 3, 4 and so on if the disk stays full. Being declared after app,
                // the interceptor is destroyed first, so the app shuts down with a working disk.
                const WriteInterceptor disk([&](const File&) {
                    if (++numWrites == victim || (diskStaysFull && numWrites > victim))
                        throw IoError("No space left on device");
                });
                errand().run(app, [&](const QString& id) { announced << id; });
                // After a single failure the app has to reach the main screen in the same run. A
                // disk that stays full is only held to the recovery at the next start.
                if (!diskStaysFull)
                    app.waitFor(SecId::MAIN_SCREEN);
            }
            expectRecovery(home, announced);
        }
        std::cout << victim - 2 << " writes failed in turn\n";
    }

    ScriptedService server;
};

TEST_P(Interruption, ByOneFailedWriteIsMadeGood) {
    failEachWriteInTurn(false);
}

TEST_P(Interruption, ByADiskThatStaysFullIsMadeGood) {
    failEachWriteInTurn(true);
}

/// A process of its own for the app: this program, running the current test again with its orders in `VARIABLE`.
/// It is killed a little after a given write has begun, or else at the end of its errand.
struct Victim {
    static constexpr auto VARIABLE = "DORPLET_VICTIM";

    // Tells the two roles of this program apart. Without the variable the split yields one part
    // instead of four, and the process acts as the parent.
    static std::optional<Victim> ofThisProcess() {
        const QStringList orders = qEnvironmentVariable(VARIABLE).split(u'\n');
        if (orders.size() != 4)
            return {};
        // The order of the fields must match the list that launchAndAwaitDeath joins.
        return Victim{orders[0], orders[1], orders[2].toInt(), std::chrono::microseconds(orders[3].toInt())};
    }

    /// Returns the lines that the process has printed.
    QStringList launchAndAwaitDeath(TestServer& server) const {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        const QStringList orders{home, service, QString::number(fatalWrite), QString::number(delay.count())};
        QProcess process;
        // The parentheses matter: VARIABLE + u'=' on its own would add a number to a pointer
        // instead of joining text.
        process.setEnvironment(QProcess::systemEnvironment() << VARIABLE + (u'=' + orders.join(u'\n')));
        process.setProcessChannelMode(QProcess::MergedChannels);
        // Full names carry the errand, as in
        // Errands/Interruption.ByAKillAtAnyMomentIsMadeGood/PhotoSave, so the child runs exactly
        // this test with this parameter.
        process.start(QCoreApplication::applicationFilePath(),
                      {QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});

        // Lets held-back bytes go every 2 ms, which spreads the child's downloads over time. The
        // timer needs the event loop below; a blocking wait for the process would stop it.
        QTimer trickle;
        trickle.callOnTimeout([&] { server.release(150); });
        trickle.start(2ms);
        while (process.state() != QProcess::NotRunning)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

        const QString output = process.readAll();
        // On Unix, QProcess gives the signal's number as the exit code after a crash. A normal
        // exit means that the child never got as far as killing itself.
        EXPECT_TRUE(process.exitStatus() == QProcess::CrashExit && process.exitCode() == SIGKILL) << qPrintable(output);
        return output.split(u'\n');
    }

    // SIGKILL cannot be caught, so no destructor runs and no buffer is flushed, just as in a
    // sudden end from outside.
    void die(std::chrono::microseconds after) const {
        std::this_thread::sleep_for(after);
        kill(getpid(), SIGKILL);
    }

    QString home;
    QString service;
    // Counted from 1. With 0 no write matches, and the errand runs to its end.
    int fatalWrite = 0;
    std::chrono::microseconds delay{};
};

TEST_P(Interruption, ByAKillAtAnyMomentIsMadeGood) {
    if (const auto victim = Victim::ofThisProcess()) {
        Journey app(setupOn(victim->home, victim->service));
        errand().prepare(app);
        const WriteInterceptor disk([victim, numWrites = 0](const File&) mutable {
            // Flushed at once, since a kill would take buffered output with it. The parent counts
            // these lines to learn how many writes there are.
            std::cout << "writing\n" << std::flush;
            // The delay runs on a thread of its own so that the write carries on meanwhile and can
            // be caught half done. The thread works on a copy of the victim.
            if (++numWrites == victim->fatalWrite)
                std::thread(&Victim::die, *victim, victim->delay).detach();
        });
        errand().run(app, [](const QString& id) { std::cout << qPrintable("saved " + id + u'\n') << std::flush; });
        // Ends the child even if no write was fatal, so the parent's part below never runs in it.
        victim->die(0us);
    }

    QRandomGenerator random(soakSeed());
    int numWrites = 0;
    for (int round = 0; round < soakRounds(4) && !HasFailure(); ++round) {
        // The first round goes all the way, which tells how many writes there are to choose from.
        const QTemporaryDir home;
        // With 12 writes, bounded() gives 0 to 11 and the victim is one of 1 to 12. The delay's
        // ceiling is itself random, from 10 to 5120 us: a shift of 3 gives 0 to 79 us. This
        // favours short delays, close to the start of the write.
        const Victim victim{home.path(), server.url(), round == 0 ? 0 : 1 + random.bounded(numWrites),
                            std::chrono::microseconds(random.bounded(10 << random.bounded(10)))};
        SCOPED_TRACE(QString("%1 us after write %2").arg(victim.delay.count()).arg(victim.fatalWrite).toStdString());
        errand().setUp(server, true);
        const QStringList output = victim.launchAndAwaitDeath(server);
        if (round == 0)
            numWrites = static_cast<int>(output.count("writing"));
        // Later rounds draw from this number, and a draw from zero writes would make no sense.
        ASSERT_GT(numWrites, 0);

        // The trickle stopped with the child, so images that were still held back would never
        // arrive during the recovery.
        server.serve(server.IMAGES,
                     [](const auto& request) { return Reply::with(ScriptedService::imageAt(request.path)); });
        expectRecovery(home, output.filter("saved ").replaceInStrings("saved ", ""));
    }
}

/// A tablet whose disk has filled up since the catalogue was stored, or whose storage is now mounted read-only: every
/// write fails from the first one on. The child still reaches the stored activities, and nothing is lost.
TEST(UnwritableDisk, LeavesTheStoredCatalogueWithinReachAndLosesNothing) {
    ScriptedService server;
    server.publish(7, {server.activity("a"), server.activity("b")});
    const QTemporaryDir home;
    const QString camera = writePicture(File(home.path()).resolvePath("card.png"), testCard({320, 240}));
    File(home.path()).resolvePath("documents/dorplet_zov").createDirectory();
    const Journey::Setup setup{
        .screen = {480, 320}, .service = server.url(), .analyticsId = "UA-1", .camera = camera, .home = home.path()};
    {
        Journey app(setup);
        app.toMainScreen();
        app.jumpToActivity("a");
        // Its thumbnail is made at the next start.
        takePhoto(app);
    }

    {
        // Installed before the journey, so that the writes of the start itself fail as well.
        const WriteInterceptor disk([](const File&) { throw IoError("Read-only file system"); });
        Journey app(setup);
        app.toMainScreen();
        EXPECT_EQ(app.get<ActivityModel>().getAllActivities().size(), 2u);
        app.jumpToActivity("b");
        EXPECT_EQ(app.state(), app.activityState());
        takePhoto(app);
        app.jumpToActivity("a");
        EXPECT_EQ(app.state(), app.activityState());
        // Only the photo from the first journey counts; the one just taken could not be stored.
        EXPECT_THAT(app.get<PhotoService>().ids(), testing::SizeIs(1));
        // The photo, its thumbnail and the catalogue's timestamp; the user data and the log keep quiet.
        EXPECT_EQ(app.problems().size(), 3);
        for (const QString& problem : app.problems())
            EXPECT_TRUE(problem.contains("Read-only file system")) << qPrintable(problem);
    }

    // The disk works again. This start makes the thumbnail that the previous one could not, and
    // the failures have left no trace in the catalogue.
    Journey app(setup);
    app.toMainScreen();
    EXPECT_EQ(app.get<ActivityModel>().getAllActivities().size(), 2u);
    EXPECT_THAT(app.get<PhotoService>().thumbs(), testing::SizeIs(1));
    EXPECT_THAT(app.problems(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Errands, Interruption,
                         testing::Values(NamedErrand{"FirstStart", std::make_shared<FirstStart>()},
                                         NamedErrand{"PhotoSave", std::make_shared<PhotoSave>()}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace dorplet
