#include "journeys/Mutator.h"
#include "model/ActivityModel.h"
#include "model/ids/GfxId.h"
#include "model/ids/SecId.h"
#include "model/ids/UserDataId.h"
#include "platform/runtime/HttpStream.h"
#include "support/Journey.h"
#include "support/ScriptedService.h"
#include "support/Soak.h"
#include "view/activities/ActivityItemView.h"

#include <QRegularExpression>
#include <QTimer>
#include <iostream>

namespace dorplet {
namespace {

using Reply = TestServer::Reply;

/// Rounds stand alone: the seed that one prints, as DORPLET_SEED, plays it again.
class Mutation : public testing::Test {
protected:
    void playRounds(int usual, const Callback& round) {
        for (int index = 0; index < soakRounds(usual) && !HasFailure(); ++index) {
            _seed = soakSeed() + index;
            std::cout << "seed " << _seed << " (so far " << numMutations << " mutations, " << _numOpened
                      << " activities opened)" << std::endl;
            mutator = Mutator(_seed);
            _numRequests.clear();
            server.forgetRequests();
            server.behave();
            round();
            _silence.reset();
            app.reset();
            EXPECT_THAT(_strayWrites, testing::IsEmpty());
        }
    }

    void start() {
        const File home(_homes.filePath(QString::number(_seed)));
        File(_homes.path()).deleteDirectory();
        app.emplace(Journey::Setup{
            .screen = {480, 320}, .service = server.url(), .home = home.nativePath(), .seed = _seed, .boots = false});
    }

    /// Returns whether the app got to its main screen; the only other place to end up is the offer to try again.
    bool getsHome() {
        app->clock().settle();
        app->waitFor(SecId::INTRO, 60);
        for (int second = 0; second < 200; ++second) {
            app->wait(1);
            if (app->state() == SecId::MAIN_SCREEN)
                return true;
            if (app->state() == SecId::FIRST_TIME_DOWNLOAD && app->texts().contains("Try again")) {
                paint();
                return false;
            }
        }
        throw Error("The app is stuck at " + app->state());
    }

    void browseAndOpenAnActivity() {
        app->jumpTo(SecId::ALL_ACTIVITIES);
        paint();
        std::vector<ActivityItemView*> tiles = app->findAll<ActivityItemView>();
        ASSERT_EQ(tiles.size(), app->get<ActivityModel>().getAllActivities().size());
        if (tiles.empty())
            return;
        const ActivityItemView& tile = *tiles[mutator.below(std::min<qsizetype>(tiles.size(), 4))];
        const QString state = NavState(SecId::MAKER_ACTIVITY(tile.id())).path();
        app->tap(tile);
        app->waitFor(state);
        app->wait(1.5);
        paint();
        for (const char* control : {GfxId::TAB_WHY_OFF, GfxId::TAB_TITLE_OFF, GfxId::STEPBUT_RIGHT,
                                    GfxId::STEPBUT_RIGHT, GfxId::BORDER_ACT_PIC, GfxId::PHOTO_BTN_CLOSE_NEW}) {
            if (const GpuImage* image = app->findImage(control)) {
                app->tap(*image);
                app->wait(control == GfxId::BORDER_ACT_PIC ? 1.2 : 0.5);
                paint();
            }
        }
        EXPECT_EQ(app->state(), state);
        ++_numOpened;
    }

    /// Spoils the body of this share of the replies, and now and then the HTTP around it.
    void spoil(const QString& path, double share, const std::function<QByteArray(const QString& path)>& goodBody) {
        server.serve(path, [=, this](const TestServer::Request& request) {
            watchForSilence();
            // Images are asked for in no fixed order, so each reply has a generator of its own.
            Mutator own(qHashMulti(0, _seed, request.path, ++_numRequests[request.path]));
            const QByteArray body = goodBody(request.path);
            if (!own.chance(share))
                return Reply::with(body);
            ++numMutations;
            if (own.chance(0.15))
                return spoiltHead(own, body);
            return Reply::with(path == server.IMAGES ? own.picture(body) : spoiltJson(own, body));
        });
    }

    /// The server's address stays whole or is lost altogether, so that the app never calls on a stranger.
    QByteArray spoiltJson(Mutator& own, QByteArray text) const {
        const QByteArray address = server.url().toUtf8();
        return own.json(text.replace(address, "$")).replace('$', address);
    }

    QJsonArray activities() const { return {server.activity("one"), server.activity("two")}; }

    ScriptedService server;
    Mutator mutator{0};
    int numMutations = 0;

private:
    static Reply spoiltHead(Mutator& own, const QByteArray& body) {
        const QByteArrayList lines{"",
                                   "Content-Encoding: gzip\r\n",
                                   "Transfer-Encoding: chunked\r\n",
                                   "Content-Length: -1\r\n",
                                   "Location: /\r\n",
                                   "WWW-Authenticate: Basic\r\n"};
        const int status = own.oneOf(QList<int>{200, 200, 200, 100, 204, 206, 302, 401, 407, 500});
        const QByteArray head = Reply::with(body, status, own.oneOf(lines)).bytes.chopped(body.size());
        return Reply::raw((own.chance(0.5) ? own.bytes(head) : head) + body);
    }

    /// Some spoilt heads leave the transport waiting for good. Virtual time, which waits with it, then has to run on to
    /// the app's own limit: whenever it has stood still for half a second, it runs freely for a while, as long as it
    /// takes for the exchanges beside the silent one to end too.
    void watchForSilence() {
        if (_silence)
            return;
        _silence = std::make_unique<QTimer>();
        _silence->callOnTimeout([this, lastSeen = std::optional<double>()]() mutable {
            const double now = app->clock().now();
            if (std::exchange(lastSeen, now) != now)
                return;
            app->clock().setRunsFreely(true);
            callAfter(HttpStream::STALL_LIMIT, &*app, [this] { app->clock().setRunsFreely(false); });
        });
        _silence->start(500);
    }

    void paint() { app->stage().screenshot(); }

    void checkWrite(const File& target) {
        static const QRegularExpression allowed(
            R"(^/\d+/storage/((tmp|activities-data)(/icons)?(/[^/]+)?|stores(/default\.json)?|)"
            R"(data(/activities(-ts)?\.dat|/activity-(photos|thumbs))?)$)");
        const QString path = target.nativePath();
        if (path != _homes.path() && !allowed.match(QString(path).remove(_homes.path())).hasMatch())
            _strayWrites.append(path);
    }

    QTemporaryDir _homes;
    quint32 _seed = 0;
    QHash<QString, int> _numRequests;
    int _numOpened = 0;
    QStringList _strayWrites;
    std::unique_ptr<QTimer> _silence;
    const WriteInterceptor _disk{[this](const File& target) { checkWrite(target); }};

protected:
    std::optional<Journey> app;
};

TEST_F(Mutation, OfRepliesEndsInAUsableCatalogueOrAnOfferToTryAgain) {
    const auto envelope = [](const QJsonObject& payload) {
        return [payload](const QString&) { return QJsonDocument({{"sc", true}, {"rsp", payload}}).toJson(); };
    };
    playRounds(12, [&] {
        spoil(server.HOST_CALL, 0.3, envelope({{"host", server.url()}, {"api", "api/activity/"}}));
        spoil(server.UPDATE_CALL, 1, envelope({{"cu", true}}));
        spoil(server.CATALOGUE_CALL, 1, envelope({{"timestamp", 7}, {"activities", activities()}}));
        spoil(server.IMAGES, 0.25, &ScriptedService::imageAt);
        start();
        if (getsHome())
            browseAndOpenAnActivity();
        if (mutator.chance(0.3)) {
            app->restart();
            if (getsHome())
                browseAndOpenAnActivity();
        }
    });
}

TEST_F(Mutation, OfStoredFilesNeverKeepsTheAppFromItsMainScreen) {
    server.publish(7, activities());
    playRounds(6, [&] {
        start();
        ASSERT_TRUE(getsHome());
        const auto damage = [&](const char* path, double share, const std::function<QByteArray(QByteArray)>& spoilt) {
            if (mutator.chance(share)) {
                app->storage(path).write(spoilt(app->storage(path).read()));
                ++numMutations;
            }
        };
        const auto spoiltFile = [&](const QByteArray& text) { return spoiltJson(mutator, text); };
        damage("data/activities.dat", 0.8, spoiltFile);
        damage("data/activities-ts.dat", 0.3, [&](const QByteArray& text) { return mutator.bytes(text); });
        damage("stores/default.json", 0.6, spoiltFile);
        // Pictures cut or garbled stay as they are; a folder where one goes, or where their folder goes, is cleared.
        const File pictures = app->storage("activities-data");
        for (const File& picture : pictures.getDirectoryListing()) {
            if (picture.isDirectory() || !mutator.chance(0.3))
                continue;
            ++numMutations;
            if (mutator.chance(0.5)) {
                picture.write(mutator.bytes(picture.read()));
            } else {
                picture.deleteFile();
                // Empty, or holding a folder.
                QDir().mkpath(picture.nativePath() + (mutator.chance(0.5) ? "/in the way" : ""));
            }
        }
        if (mutator.chance(0.3)) {
            pictures.resolvePath("icons").deleteDirectory();
            pictures.resolvePath("icons").write("in the way");
            ++numMutations;
        }

        // Even a host that is wrong but well formed is forgotten once the catalogue cannot be had from it.
        app->restart();
        ASSERT_TRUE(getsHome()) << app->storage("stores/default.json").read().toStdString();
        browseAndOpenAnActivity();
    });
}

} // namespace
} // namespace dorplet
