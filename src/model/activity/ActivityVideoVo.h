#pragma once

#include <QString>

namespace dorplet {

struct ActivityVideoVo {
    QString id;
    QString title;
    QString thumb;
    /// The address that the video is streamed from.
    QString url;
};

} // namespace dorplet
