#pragma once

#include "platform/runtime/File.h"

#include <QImage>

namespace dorplet {

/// The device's own collection of pictures: here, the user's pictures folder.
class CameraRoll {
public:
    static bool supportsAddBitmapData();

    /// Adds the picture as a JPEG under a new name; throws `IoError`.
    File addBitmapData(const QImage& picture) const;
};

} // namespace dorplet
