#include "sample-service/SampleService.h"

#include <QTemporaryDir>
#include <future>
#include <httplib.h>

namespace dorplet {
namespace {

class SampleServiceTest : public testing::Test {
protected:
    SampleServiceTest() {
        QDir(_home.path()).mkpath("served/images");
        QDir(_home.path()).mkpath("served/videos");
        write("served/catalogue.json", R"({"timestamp": 50, "activities": [
            {"id": "a", "video": {"src": "videos/digits.mp4"}},
            {"id": "b", "video": {"src": "https://example.org/far.mp4"}},
            {"id": "c"}]})");
        write("served/videos/digits.mp4", "0123456789");
        paintFlag("served/images/flag.png", Qt::green);
        _service.emplace(path("served"), SampleService::ANY_PORT, [this](const auto& log) { _log.set_value(log); });
    }

    QString path(const QString& name) const { return _home.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    /// Three squares in a row; the outer ones are red.
    void paintFlag(const QString& name, const QColor& middle) const {
        QImage flag(300, 100, QImage::Format_RGB32);
        flag.fill(Qt::red);
        QPainter(&flag).fillRect(100, 0, 100, 100, middle);
        ASSERT_TRUE(flag.save(path(name)));
    }

    httplib::Client connect() const { return httplib::Client("127.0.0.1", _service->url().port()); }

    httplib::Response get(const std::string& address, const httplib::Headers& headers = {}) const {
        auto client = connect();
        client.set_url_encode(false);
        const auto result = client.Get(address, headers);
        return result ? *result : httplib::Response();
    }

    QJsonDocument call(const std::string& name) const {
        return QJsonDocument::fromJson(QByteArray::fromStdString(get("/api/activity/" + name).body));
    }

    QImage image(const std::string& address) const {
        return QImage::fromData(QByteArray::fromStdString(get("/files/thumb/" + address).body));
    }

    QTemporaryDir _home;
    std::promise<SampleService::Log> _log;
    std::optional<SampleService> _service;
};

TEST_F(SampleServiceTest, AnswersTheThreeCallsWithItsOwnAddress) {
    const QString host = _service->url().toString();
    EXPECT_EQ(call("get_host/")["sc"], true);
    EXPECT_EQ(call("get_host/")["rsp"], QJsonObject({{"host", host}, {"api", "api/activity/"}}));
    EXPECT_EQ(call("check_activities_update/?ts=49")["rsp"]["cu"], true);
    EXPECT_EQ(call("check_activities_update/?ts=50")["rsp"]["cu"], false);

    const QJsonValue activities = call("get_all_activities/?target=as&locale=ko-KR")["rsp"]["activities"];
    EXPECT_EQ(activities[0]["video"]["src"].toString(), host + "videos/digits.mp4");
    EXPECT_EQ(activities[1]["video"]["src"].toString(), "https://example.org/far.mp4");
    EXPECT_EQ(activities[2], QJsonObject({{"id", "c"}}));
}

TEST_F(SampleServiceTest, CropsImagesToTheSizeAskedForInsteadOfStretchingThem) {
    const QImage square = image("flag/40/40/auto?ck=1");
    ASSERT_EQ(square.size(), QSize(40, 40));
    EXPECT_EQ(square.pixelColor(0, 0), Qt::green);
    EXPECT_EQ(square.pixelColor(39, 39), Qt::green);

    EXPECT_EQ(image("flag/1/4096/auto").size(), QSize(1, 4096));
    EXPECT_EQ(image("flag/60/auto").size(), QSize(60, 20));
    EXPECT_EQ(image("flag").size(), QSize(300, 100));
}

TEST_F(SampleServiceTest, ServesEditsWithoutARestart) {
    image("flag/40/40/auto");
    paintFlag("served/images/flag.png", Qt::blue);
    std::filesystem::last_write_time(path("served/images/flag.png").toStdString(),
                                     std::chrono::file_clock::now() + std::chrono::hours(1));
    EXPECT_EQ(image("flag/40/40/auto").pixelColor(0, 0), Qt::blue);

    write("served/catalogue.json", R"({"timestamp": 51})");
    EXPECT_EQ(call("check_activities_update/?ts=50")["rsp"]["cu"], true);
}

TEST_F(SampleServiceTest, ServesRangesOfAVideo) {
    const struct {
        std::string range;
        int status;
        std::string body;
        std::string contentRange;
    } cases[] = {{"bytes=2-4", 206, "234", "bytes 2-4/10"},        {"bytes=7-", 206, "789", "bytes 7-9/10"},
                 {"bytes=-2", 206, "89", "bytes 8-9/10"},          {"bytes=8-999", 206, "89", "bytes 8-9/10"},
                 {"bytes=-99", 206, "0123456789", "bytes 0-9/10"}, {"bytes=0-1,4-5", 200, "0123456789", ""}};
    for (const auto& expected : cases) {
        const auto reply = get("/videos/digits.mp4", {{"Range", expected.range}});
        EXPECT_EQ(reply.status, expected.status) << expected.range;
        EXPECT_EQ(reply.body, expected.body) << expected.range;
        EXPECT_EQ(reply.get_header_value("Content-Range"), expected.contentRange) << expected.range;
    }
    for (const char* range : {"bytes=10-", "bytes=-0", "bytes=5-2", "bytes=99999999999999999999-"})
        EXPECT_EQ(get("/videos/digits.mp4", {{"Range", range}}).status, 416) << range;
}

TEST_F(SampleServiceTest, RefusesWhatMakesNoSenseWithAMessage) {
    write("served/images/broken.jpg", "not a picture");
    const std::pair<const char*, int> cases[] = {{"/api/activity/get_sweets/", 404},
                                                 {"/api/activity/check_activities_update/?ts=soon", 400},
                                                 {"/", 404},
                                                 {"/files/thumb/nobody/10/10/auto", 404},
                                                 {"/files/thumb/flag/10/10/stretch", 404},
                                                 {"/files/thumb/flag/0/10/auto", 400},
                                                 {"/files/thumb/flag/10/-1/auto", 400},
                                                 {"/files/thumb/flag/4097/10/auto", 400},
                                                 {"/files/thumb/flag/4294967306/10/auto", 400},
                                                 {"/files/thumb/flag/wide/10/auto", 400},
                                                 {"/files/thumb/broken/10/10/auto", 500}};
    for (const auto& [address, status] : cases) {
        const auto reply = get(address);
        EXPECT_EQ(reply.status, status) << address;
        EXPECT_THAT(reply.body, testing::MatchesRegex(R"(\{"msg":".+","sc":false\})")) << address;
    }
}

TEST_F(SampleServiceTest, ServesNothingOutsideItsFolder) {
    paintFlag("served-not.png", Qt::black);
    ASSERT_TRUE(QFile::link(path("served-not.png"), path("served/images/link.png")));
    ASSERT_TRUE(QFile::link(path("served-not.png"), path("served/videos/link.mp4")));

    for (const char* address : {"/videos/../../served-not.png", "/videos/%2e%2e%2f%2e%2e%2fserved-not.png",
                                "/videos/..", "/videos/digits.mp4%00.png", "/videos/link.mp4", "/../served-not.png",
                                "/files/thumb/..%2f..%2fserved-not/9/9/auto", "/files/thumb/link/9/9/auto"})
        EXPECT_EQ(get(address).status, 404) << address;
    EXPECT_EQ(get("/videos/" + path("served-not.png").toStdString()).status, 404);
}

TEST_F(SampleServiceTest, ReceivesALongLog) {
    const QString text = QString("[INFO]\t1 + 1 = 2 & 100% żółw\n").repeated(2000);
    auto client = connect();
    EXPECT_EQ(client.Post("/zov/set_log/", httplib::Params{{"log", "anonymous"}})->status, 400);

    const httplib::Params form{{"install_uid", "u1"}, {"app_version", "1.0.0"}, {"log", text.toStdString()}};
    ASSERT_EQ(client.Post("/zov/set_log/", form)->status, 200);
    const auto log = _log.get_future().get();
    EXPECT_EQ(log.installUid, "u1");
    EXPECT_EQ(log.appVersion, "1.0.0");
    EXPECT_TRUE(log.text == text);
}

TEST_F(SampleServiceTest, KeepsItsPortToItselfAndFreesItWithConnectionsOpen) {
    const int port = _service->url().port();
    EXPECT_THROW(SampleService(path("served"), port), std::runtime_error);
    EXPECT_THROW(SampleService(path("nowhere")), std::runtime_error);

    std::vector<httplib::Client> clients;
    for (int i = 0; i < 12; ++i) {
        clients.push_back(connect());
        clients.back().set_keep_alive(true);
        ASSERT_TRUE(clients.back().Get("/api/activity/get_host/"));
    }
    _service.emplace(path("served"), port);
    EXPECT_EQ(call("get_host/")["sc"], true);
}

} // namespace
} // namespace dorplet
