#pragma once

#include "platform/media/SoundOutput.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dorplet {

/// A sound that holds one level on each side, so that what is heard tells which sounds are playing and how loud.
inline Sound steadySound(int milliseconds, double left, double right) {
    QList<qint16> samples;
    for (int frame = 0; frame < milliseconds * 8; ++frame)
        samples << static_cast<qint16>(left * 32768) << static_cast<qint16>(right * 32768);
    return Sound(samples, 8000, 2);
}

/// Plays the device: takes the next `milliseconds` of the output. The clock does not move.
inline std::vector<StereoFrame> listen(int milliseconds) {
    std::vector<StereoFrame> frames(static_cast<std::size_t>(milliseconds * SoundMixer::SAMPLE_RATE / 1000));
    SoundOutput::current().mixer().mix(frames);
    return frames;
}

/// The output once every change of gain has settled.
inline StereoFrame heard() {
    return listen(20).back();
}

} // namespace dorplet
