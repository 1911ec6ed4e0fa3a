/*
 * Reduces volume, pan and routing to four factors, two for each input channel, and blends between
 * such sets for the mixer's glides.
 */
#include "platform/media/StereoGain.h"

#include <algorithm>
#include <cmath>

namespace dorplet {

StereoGain StereoGain::of(const SoundTransform& transform) {
    // At volume 1, a pan of 0.5 gives 0.5 on the left and, clamped from 1.5, 1 on the right.
    const double left = transform.volume * std::clamp(1 - transform.pan, 0.0, 1.0);
    const double right = transform.volume * std::clamp(1 + transform.pan, 0.0, 1.0);
    const auto routed = [&](double toLeft, double toRight) {
        return StereoFrame{static_cast<float>(left * toLeft), static_cast<float>(right * toRight)};
    };
    return {routed(transform.leftToLeft, transform.leftToRight), routed(transform.rightToLeft, transform.rightToRight)};
}

StereoGain StereoGain::towards(const StereoGain& target, float share) const {
    const auto between = [share](StereoFrame from, StereoFrame to) {
        return StereoFrame{std::lerp(from.left, to.left, share), std::lerp(from.right, to.right, share)};
    };
    return {between(fromLeft, target.fromLeft), between(fromRight, target.fromRight)};
}

} // namespace dorplet
