#include "support/Videos.h"

#include "platform/core/Error.h"
#include "platform/runtime/File.h"

#include <QProcess>
#include <QTemporaryDir>

namespace dorplet {

const QByteArray& testVideo() {
    static const QByteArray video = [] {
        const QTemporaryDir folder;
        const QString path = folder.filePath("video.mp4");
        const QString recipe = QString("-v error -filter_complex color=red:64x36:10:%1[a];color=blue:64x36:10:%1[b];"
                                       "[a][b]concat;sine=r=8000:d=%2 -c:v libx264 -preset ultrafast -g 10 "
                                       "-c:a aac -aac_coder fast -movflags +faststart")
                                   .arg(TEST_VIDEO_SECONDS / 2)
                                   .arg(TEST_VIDEO_SECONDS);
        if (QProcess::execute("ffmpeg", recipe.split(' ') << path) != 0)
            throw Error("ffmpeg cannot make the test video.");
        return File(path).read();
    }();
    return video;
}

namespace {

qsizetype firstByte(const TestServer::Request& request) {
    return request.headers["range"].section('=', 1).section('-', 0, 0).toLongLong();
}

TestServer::Reply videoFrom(const TestServer::Request& request) {
    const QByteArray& video = testVideo();
    if (!request.headers.contains("range"))
        return TestServer::Reply::with(video, 200, "Accept-Ranges: bytes\r\n");
    const qsizetype first = firstByte(request);
    const QString range =
        QString("Content-Range: bytes %1-%2/%3\r\n").arg(first).arg(video.size() - 1).arg(video.size());
    return TestServer::Reply::with(video.mid(first), 206, range.toLatin1());
}

} // namespace

void serveVideo(TestServer& server, const QString& path) {
    server.serve(path, videoFrom);
}

TestServer::Handler videoBreakingAt(qsizetype end, bool hangsUp) {
    return [end, hangsUp](const TestServer::Request& request) {
        const TestServer::Reply whole = videoFrom(request);
        const qsizetype beyond = testVideo().size() - std::max(firstByte(request), end);
        return hangsUp ? whole.cutShortBy(static_cast<int>(beyond)) : whole.holdingBack(beyond);
    };
}

qsizetype testVideoMediaStart() {
    return testVideo().indexOf("mdat");
}

TestServer::Reply stallingVideo() {
    const qsizetype mediaBytes = testVideo().size() - testVideoMediaStart();
    return TestServer::Reply::with(testVideo(), 200, "Accept-Ranges: bytes\r\n").holdingBack(mediaBytes * 95 / 100);
}

bool showsColour(const QImage& picture, const QColor& colour) {
    if (picture.isNull())
        return false;
    const QColor shown = picture.pixelColor(picture.rect().center());
    const int distance =
        qAbs(shown.red() - colour.red()) + qAbs(shown.green() - colour.green()) + qAbs(shown.blue() - colour.blue());
    return distance < 60;
}

} // namespace dorplet
