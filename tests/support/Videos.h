#pragma once

#include "support/TestServer.h"

#include <QImage>

namespace dorplet {

constexpr double TEST_VIDEO_SECONDS = 60;

/// A small MP4 with sound, whose first half is red and whose second is blue.
const QByteArray& testVideo();
/// Serves `testVideo` from any byte on, as seeking needs.
void serveVideo(TestServer& server, const QString& path);
/// Serves `testVideo` as `serveVideo` does, but never the bytes from `end` on: there every reply stalls for good, or
/// hangs up.
TestServer::Handler videoBreakingAt(qsizetype end, bool hangsUp);
/// Where `testVideo`'s pictures and sound begin.
qsizetype testVideoMediaStart();
/// `testVideo` with all but its first seconds held back.
TestServer::Reply stallingVideo();
/// Whether the middle of the picture has about this colour.
bool showsColour(const QImage& picture, const QColor& colour);

} // namespace dorplet
