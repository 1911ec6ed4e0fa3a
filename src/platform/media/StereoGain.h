#pragma once

#include "platform/media/SoundTransform.h"
#include "platform/media/wav/Sound.h"

namespace dorplet {

/// What a transform does to a frame. The default is silence.
struct StereoGain {
    static StereoGain of(const SoundTransform& transform);

    StereoFrame operator()(StereoFrame frame) const {
        return {fromLeft.left * frame.left + fromRight.left * frame.right,
                fromLeft.right * frame.left + fromRight.right * frame.right};
    }
    /// This gain followed by `next`.
    StereoGain then(const StereoGain& next) const { return {next(fromLeft), next(fromRight)}; }
    /// The gain `share` of the way from this one to `target`.
    StereoGain towards(const StereoGain& target, float share) const;

    /// Where each channel of the input goes.
    StereoFrame fromLeft;
    StereoFrame fromRight;
};

} // namespace dorplet
