#pragma once

#include "platform/display/drawing/Track.h"

#include <QMap>
#include <vector>

namespace dorplet {

/// A key frame file, as docs/content.md describes it.
struct Timeline {
    int frames = 1;
    QMap<QString, int> labels;
    /// What the frames of a run are numbered; empty for a still picture.
    QList<int> numbers;
    std::vector<Track> tracks;
    /// The file with its includes written out.
    QString text;

    static Timeline load(const QString& path);
};

} // namespace dorplet
