#pragma once

#include <QImage>
#include <vector>

namespace dorplet {

struct Slide {
    QImage picture;
    QString narration;
};

/// Makes an MP4 video that shows each picture while its narration is read, then slides on to the next.
/// Runs espeak-ng and ffmpeg, and throws an Error when either fails.
void writeSlideShow(const std::vector<Slide>& slides, const QString& path);

} // namespace dorplet
