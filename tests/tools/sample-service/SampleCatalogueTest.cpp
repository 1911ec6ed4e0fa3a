#include "sample-service/SampleService.h"

#include <httplib.h>

namespace dorplet {
namespace {

class SampleCatalogueTest : public testing::Test {
protected:
    QByteArray get(const QString& address, const httplib::Headers& headers = {}) {
        const auto result = _client.Get(address.toStdString(), headers);
        return result && result->status < 300 ? QByteArray::fromStdString(result->body) : QByteArray();
    }

    QJsonArray activities() {
        return QJsonDocument::fromJson(get("/api/activity/get_all_activities/"))["rsp"]["activities"].toArray();
    }

    void expectImage(const QJsonValue& reference) {
        const QString id = reference["id"].toString();
        const QByteArray format = reference["ext"].toString().toUtf8();
        EXPECT_FALSE(QImage::fromData(get("/files/thumb/" + id + "/25/25/auto"), format).isNull()) << id.toStdString();
    }

    SampleService _service{DORPLET_SAMPLE_CATALOGUE};
    httplib::Client _client{"127.0.0.1", _service.url().port()};
};

TEST_F(SampleCatalogueTest, HasAnActivityForEveryPlaceAndLength) {
    QSet<QString> kinds;
    for (const QJsonValue activity : activities())
        kinds << activity["location"].toVariant().toStringList().join('+') +
                     QString::number(activity["duration"].toInt());
    for (const QString place : {"indoor", "outdoor", "indoor+outdoor"})
        for (const QString minutes : {"10", "20", "30"})
            EXPECT_THAT(kinds, testing::Contains(place + minutes));
}

TEST_F(SampleCatalogueTest, ServesEveryImageAndVideoItNames) {
    int videos = 0;
    for (const QJsonValue activity : activities()) {
        expectImage(activity["icon"]);
        for (const QJsonValue page : activity["steps"].toArray() + activity["introduction"]) {
            expectImage(page["image"]);
            expectImage(page["thumb"]);
        }
        if (const QJsonValue video = activity["video"]; video.isObject()) {
            ++videos;
            expectImage(video["thumb"]);
            const QByteArray start = get(QUrl(video["src"].toString()).path(), {{"Range", "bytes=0-99"}});
            EXPECT_TRUE(start.contains("moov")) << "the index must come first, for streaming";
        }
    }
    EXPECT_GE(videos, 2);
}

} // namespace
} // namespace dorplet
