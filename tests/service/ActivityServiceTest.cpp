/*
 * Checks how the activity service turns server answers into callbacks, signals and remembered
 * hosts. The first two tests hand raw bodies to ServiceReply::unwrap. The later ones mostly share
 * a fixture that collects callbacks and signals in a single list, so one comparison covers both
 * what was reported and in which order. A test scripts the server, makes a call and lets
 * takeReports move the clock on, which brings the answer in and empties the list for the next
 * step.
 */
#include "service/ActivityService.h"

#include "framework/persistence/LocalStoreDataModel.h"
#include "model/ids/UserDataId.h"
#include "platform/di/Injector.h"
#include "service/ServiceReply.h"
#include "signals/service/ActivityServiceOnFailure.h"
#include "signals/service/ActivityServiceOnProgress.h"
#include "signals/service/ActivityServiceOnSuccess.h"
#include "support/Sandbox.h"
#include "support/ScriptedService.h"

namespace dorplet {
namespace {

using Reply = TestServer::Reply;
using Fields = QMap<QString, QString>;
// Expected both from unwrap for a body it cannot read and from calls whose reply lacks a usable
// value, so the comparisons below depend on its exact wording.
const QString invalid = "Nothing or invalid data received.";

// Whether "sc" means success goes by truthiness: 1, "yes" and even an empty array pass. A byte
// that is not valid UTF-8 becomes U+FFFD instead of spoiling the reply, and an "rsp" of {} or 7
// comes out as an empty QVariant. Line breaks and spaces may stand before the brace, but a body
// that starts with a tab is handed back byte for byte, even with "sc" at 0.
TEST(ServiceReply, UnwrapsEnvelopesAndPassesOtherBodiesOn) {
    const std::pair<QByteArray, QVariant> cases[] = {
        {"\r\n {\"sc\": 1, \"rsp\": {\"a\": 1}}", QJsonObject{{"a", 1}}},
        {R"({"sc": [], "rsp": [1]})", QJsonArray{1}},
        {"{\"sc\": \"yes\", \"rsp\": \"caf\xE9\"}", QString("caf\uFFFD")},
        {R"({"sc": true, "rsp": {}})", {}},
        {R"({"sc": true, "rsp": 7})", {}},
        {"\t{\"sc\": 0}", QByteArray("\t{\"sc\": 0}")},
        {" \r\n", QByteArray(" \r\n")},
    };
    for (const auto& [body, response] : cases)
        EXPECT_EQ(ServiceReply::unwrap(body), response) << body.toStdString();
}

// Here an empty or cut-off body counts as invalid, while a readable one with a falsy "sc" fails
// with its own "msg". An empty string is falsy, so the fourth case throws "x". A missing "msg", or
// one that is 0, gives the stock message.
TEST(ServiceReply, SaysWhyACallFailed) {
    const std::pair<QByteArray, QString> cases[] = {
        {"", invalid},
        {R"({"sc": true, "rsp": )", invalid},
        {"\xFF\xFE{", invalid},
        {R"({"sc": "", "msg": "x"})", "x"},
        {R"({"sc": 0})", "No error message received."},
        {R"({"sc": false, "msg": 0})", "No error message received."},
    };
    // ThrowsMessage compares the whole text, so a message that merely contains the expected words
    // does not pass.
    for (const auto& [body, message] : cases)
        EXPECT_THAT([&] { ServiceReply::unwrap(body); }, testing::ThrowsMessage<Error>(message.toStdString()));
}

struct ActivityServiceTest : testing::Test, Trackable {
    // Runs once all members exist, so the service can be initialised with the log file declared
    // after it. The install id holds "+" and "=", which have a meaning in form data; the log
    // upload test expects them back unchanged.
    ActivityServiceTest() {
        service.init("fr", "install+1=", "1.2-beta", logFile);
        // The signals' entries start with "succeeded" or the name of the call, which tells them
        // apart from the bare entries that the callbacks in the tests add.
        onSuccess.add(this, [this](const QString& call) { reports << "succeeded " + call; });
        onFailure.add(this, [this](const QString& call, const QString& text) { reports << call + " " + text; });
    }

    LaunchOptions options() const {
        LaunchOptions launch;
        launch.service = server.url();
        launch.logService = server.url("logs/");
        return launch;
    }

    // Answers arrive while the clock settles, so the list must be read after that. The exchange
    // leaves it empty, and the next comparison sees only what is new.
    QStringList takeReports() {
        sandbox.clock.settle();
        return std::exchange(reports, {});
    }

    // The order of the members matters from here on: options() asks the server for its addresses
    // while the sandbox is being built, and the service takes references to the signals, the
    // injector and the user data.
    ScriptedService server;
    Sandbox sandbox{options()};
    ActivityServiceOnSuccess onSuccess;
    ActivityServiceOnProgress onProgress;
    ActivityServiceOnFailure onFailure;
    Injector injector;
    ContextEventBus bus;
    LocalStoreDataModel userData{bus};
    ActivityService service{onSuccess, onProgress, onFailure, injector, userData};
    File logFile = sandbox.home("log.txt");
    QStringList reports;
};

// The callback's entry has to come before the signal's in each list, and the second call has to
// reach the other server, where the first call's answer sent it.
TEST_F(ActivityServiceTest, SwitchesToTheHostItIsToldAndReportsToTheCallerFirst) {
    ScriptedService other;
    // Given without its closing "/", the host would run on into the api path.
    server.serve(server.HOST_CALL, server.success(QJsonObject{{"host", other.url().chopped(1)}, {"api", "v2/"}}));
    other.serve("/v2/check_activities_update/", other.success(json("{'cu': false}")));

    const auto loader = service.getHost([&](const QString& host, const QString& api) { reports << host + api; });
    // The loader's id is "1_" followed by the full address of the call, still on the host the
    // service began with.
    EXPECT_EQ(loader->id(), "1_" + server.url("api/activity/get_host/"));
    EXPECT_EQ(takeReports(), (QStringList{other.url("v2/"), "succeeded get_host/"}));

    service.checkActivitiesUpdate(-5, [&](bool canUpdate) { reports << (canUpdate ? "update" : "no update"); });
    EXPECT_EQ(takeReports(), (QStringList{"no update", "succeeded check_activities_update/"}));
    // The clock stands still between calls, so the time sent as "ck" can be compared to the
    // millisecond.
    const QString now = QString::number(sandbox.clock.wallTime().toMSecsSinceEpoch());
    // value(0) gives an empty record if no request came, so the comparison then fails without
    // reading past the end of the list.
    EXPECT_EQ(other.requests().value(0).fields,
              (Fields{{"api", "1.0.0"}, {"locale", "fr"}, {"ts", "-5"}, {"ck", now}}));
    // Loaders that have finished must leave the monitor, or it would go on counting them.
    EXPECT_EQ(service.statsMonitor().numLoaders(), 0);
}

// Each payload is unusable for both calls: a field is missing or null, the host is a file address
// or empty, or the payload is not an object at all. A failed call must also leave the host alone,
// since the next round is scripted on the same server and would otherwise not get there.
TEST_F(ActivityServiceTest, AReplyThatLacksWhatTheCallReadsIsAFailureAndChangesNothing) {
    for (const char* payload : {"{}", "{'api': 'x/', 'cu': null}", "{'host': 'http://elsewhere/'}",
                                "{'host': 'file:///etc/', 'api': 'x/'}", "{'host': '', 'api': ''}", "'text'"}) {
        server.serve(server.HOST_CALL, server.success(json(payload)));
        server.serve(server.UPDATE_CALL, server.success(json(payload)));
        service.getHost({}, [&](const QString&, const QString& message) { reports << message; });
        // Two entries, as the failure callback runs before the signal. The update call below
        // passes no callback and so leaves only the signal's entry.
        EXPECT_EQ(takeReports(), (QStringList{invalid, "get_host/ " + invalid})) << payload;
        service.checkActivitiesUpdate(1);
        EXPECT_EQ(takeReports(), QStringList{"check_activities_update/ " + invalid}) << payload;
    }
}

// The path is taken only if it stays below the host when appended as text. Whole addresses, a
// leading slash, ".." (also as %2e%2E), an encoded slash, a backslash, a query, a fragment and a
// space are all turned down, while an empty path and encoded letters pass. A host with a query or
// fragment of its own fails too, because the path would end up inside it.
TEST_F(ActivityServiceTest, TakesANamedHostOnlyWithAPlainPathBelowIt) {
    const QString other = "http://127.0.0.1:1/";
    const std::tuple<QString, QString, bool> answers[] = {
        {other, "v2/", true},
        {other, "", true},
        {other, "a/%C3%A9t%C3%A9/", true},
        {other, "file:///x#", false},
        {other, "http://other/", false},
        {other, "//other/", false},
        {other, "/api/", false},
        {other, "mailto:x/", false},
        {other, "../api/", false},
        {other, "api/%2e%2E/", false},
        {other, "a%2Fb/", false},
        {other, "a\\b/", false},
        {other, "a?b/", false},
        {other, "a#/", false},
        {other, "a b/", false},
        {other + "#", "v2/", false},
        {other + "?x=1", "v2/", false},
    };
    for (const auto& [host, api, isTaken] : answers) {
        server.serve(server.HOST_CALL, server.success(QJsonObject{{"host", host}, {"api", api}}));
        service.getHost();
        EXPECT_EQ(takeReports(), QStringList{isTaken ? "succeeded get_host/" : "get_host/ " + invalid})
            << qPrintable(api);
        // createRequest shows which base address is in force: the named one if the answer was
        // taken, otherwise still the first one.
        EXPECT_EQ(service.createRequest("x/").url, isTaken ? host + api + "x/" : server.url("api/activity/x/"))
            << qPrintable(api);
        // Puts the first address back, so that the next round's get_host call reaches the scripted
        // server and not the host just taken.
        service.restoreHost(server.url(), "api/activity/");
    }
}

// Follows one service through a host that is gone, a server that names none, and a named host that
// gives several kinds of answer.
TEST_F(ActivityServiceTest, AHostThatDoesNotServeTheCatalogueIsForgottenAndAskedForAgain) {
    ScriptedService named;
    named.publish(3, {});
    const auto name = [&](const TestServer& host) {
        server.serve(server.HOST_CALL, server.success(QJsonObject{{"host", host.url()}, {"api", "api/activity/"}}));
    };
    // Ten seconds on the clock leave room for the repeated attempts at a failing call. Failure
    // texts are cut to ten characters, as mostly their number matters here.
    const auto fetch = [&] {
        service.getAllActivities([&](const QVariant&) { reports << "catalogue"; },
                                 [&](const QString& message) { reports << message.left(10); });
        sandbox.clock.advance(10'000);
        return takeReports();
    };
    TestServer dead;
    dead.shutDown();
    // Sets up what an earlier run would leave behind: a host in use and the same host in the
    // stored data.
    service.restoreHost(dead.url(), "api/activity/");
    userData.setValue(UserDataId::LAST_KNOWN_HOST, dead.url());
    userData.setValue(UserDataId::LAST_KNOWN_API, "api/activity/");
    // Two entries, the failure callback's and the signal's. The failing fetch forgets the stored
    // host and path but does not turn to another server itself; that is left to the next fetch.
    EXPECT_EQ(fetch().size(), 2);
    EXPECT_FALSE(userData.hasValue(UserDataId::LAST_KNOWN_HOST) || userData.hasValue(UserDataId::LAST_KNOWN_API));
    EXPECT_EQ(server.requests().size(), 0);

    // Without a host named, the catalogue is asked for on the one the service began with.
    server.serve(server.HOST_CALL, Reply::with("", 503));
    server.publish(2, {});
    // With no host stored, the fetch asks for one first. The 503 to that question is reported by
    // the signal, yet does not keep the catalogue from being fetched.
    const QStringList fallback = fetch();
    ASSERT_EQ(fallback.size(), 3);
    EXPECT_TRUE(fallback[0].startsWith("get_host/ The server answered with status 503")) << qPrintable(fallback[0]);
    EXPECT_EQ(fallback.mid(1), (QStringList{"catalogue", "succeeded get_all_activities/"}));
    name(named);
    // The failed question left nothing stored, so the host is asked for again, and this time it is
    // taken and remembered.
    EXPECT_EQ(fetch(), (QStringList{"succeeded get_host/", "catalogue", "succeeded get_all_activities/"}));
    EXPECT_EQ(userData.getValue(UserDataId::LAST_KNOWN_HOST), named.url());
    EXPECT_EQ(named.attempts(named.CATALOGUE_CALL).size(), 1);

    // A host that answers in the service's own words does work; one that answers otherwise does not.
    for (const auto& [answer, isKept] : {std::pair{Reply::with(R"({"sc": false, "msg": "Closed"})"), true},
                                         {Reply::with(R"({"sc": tr)"), false},
                                         {Reply::with("", 404), false}}) {
        // Each round first gets a good fetch, so that the named host is in use and stored again,
        // whatever the round before did to it.
        named.behave();
        fetch();
        named.serve(named.CATALOGUE_CALL, answer);
        // Two entries mean that the catalogue call alone failed; a question for the host would
        // have added a third.
        EXPECT_EQ(fetch().size(), 2);
        EXPECT_EQ(userData.hasValue(UserDataId::LAST_KNOWN_HOST), isKept) << answer.bytes.toStdString();
    }
}

// First the good answer, then a server that keeps failing.
TEST_F(ActivityServiceTest, TheCatalogueCallMapsItsDocumentOrFailsAfterThreeAttempts) {
    server.publish(7, {});
    service.getAllActivities([&](const QVariant& document) {
        // The injector must hold the document by the time the callback runs, so that the
        // callback's code can already rely on it.
        EXPECT_EQ(injector.getInstance<RawUpdateData>().value, document);
        reports << document.toJsonObject().keys();
    });
    EXPECT_EQ(takeReports(), (QStringList{"activities", "timestamp", "succeeded get_all_activities/"}));
    EXPECT_EQ(server.requests().last().fields["target"], "as");

    // Drops the requests of the first half, so that the count below covers only the failing call.
    server.forgetRequests();
    server.serve(server.CATALOGUE_CALL, Reply::with("", 503));
    service.getAllActivities({}, [&](const QString& message) { reports << message; });
    sandbox.clock.advance(3000);
    const QStringList failure = takeReports();
    ASSERT_EQ(failure.size(), 2);
    EXPECT_TRUE(failure[0].contains("503"));
    // Callback and signal carry the same text, and only after the last attempt, not once for each.
    EXPECT_EQ(failure[1], "get_all_activities/ " + failure[0]);
    EXPECT_EQ(server.attempts().size(), 3);
}

// Unlike the other calls, getImage hands back a loader that does nothing until it is started.
TEST_F(ActivityServiceTest, AsksForImagesByEncodedIdAndSize) {
    QByteArray image;
    const auto keep = [&](const QString&, const QByteArray& bytes) { image = bytes; };
    const auto loader = service.getImage("a b?#%", QSize(0, 578), "auto", keep);
    EXPECT_EQ(takeReports(), QStringList());
    loader->start();
    EXPECT_EQ(takeReports(), QStringList{"succeeded files/thumb/"});
    // The id is encoded as a single path segment, so "?" becomes %3F and "#" becomes %23. Of the
    // size only the height, 578, appears in the address.
    EXPECT_EQ(image, server.imageAt("/files/thumb/a%20b%3F%23%25/578/auto"));
    EXPECT_EQ(server.requests().last().fields, Fields());
    // A default QSize has a height of -1, which is refused at once instead of being put into an
    // address.
    EXPECT_THROW(service.getImage("a", {}, "auto"), ArgumentError);
}

// Goes from no file, through a refused and an accepted upload, to a server that is gone. The
// signals stay silent for the log: each expected text is a callback's alone.
TEST_F(ActivityServiceTest, UploadsTheLogOnceAndEmptiesItWhenTold) {
    // Cuts the text at 22 characters, which turns a message about the server's status into "The
    // server answered wi".
    const auto send = [&](bool clearOnlyOnComplete) {
        service.sendLog(
            clearOnlyOnComplete, [&] { reports << "sent"; }, [&](const QString& text) { reports << text.left(22); });
        return takeReports().join(u',');
    };
    EXPECT_EQ(send(true), "Log file doesn't exist");

    logFile.write("1 + 1 & more\n");
    EXPECT_EQ(send(true), "The server answered wi");
    // A refused upload is not tried again, and the log is kept, since it was to be emptied only on
    // completion.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_GT(logFile.size(), 0);

    // An empty body is enough for success here, though unwrap would call it invalid.
    server.serve("/logs/zov/set_log/", Reply::with(""));
    EXPECT_EQ(send(true), "sent");
    EXPECT_EQ(server.requests().last().fields,
              (Fields{{"install_uid", "install+1="}, {"app_version", "1.2-beta"}, {"log", "1 + 1 & more\n"}}));
    EXPECT_EQ(logFile.size(), 0);

    logFile.write("more");
    server.shutDown();
    // With false the log is emptied even though the upload fails.
    EXPECT_NE(send(false), "sent");
    EXPECT_EQ(logFile.size(), 0);
}

// sendLog(false) would empty the log even after a failed upload, so lines that survive it show
// that the call stops before it touches the file.
TEST(ActivityServiceWithoutLogService, LeavesTheLogAlone) {
    Sandbox sandbox;
    ActivityServiceOnSuccess onSuccess;
    ActivityServiceOnProgress onProgress;
    ActivityServiceOnFailure onFailure;
    Injector injector;
    ContextEventBus bus;
    LocalStoreDataModel userData(bus);
    ActivityService service(onSuccess, onProgress, onFailure, injector, userData);
    sandbox.home("log.txt").write("lines");
    service.init("fr", "id", "1", sandbox.home("log.txt"));
    service.sendLog(false);
    EXPECT_EQ(sandbox.home("log.txt").read(), "lines");
}

} // namespace
} // namespace dorplet
