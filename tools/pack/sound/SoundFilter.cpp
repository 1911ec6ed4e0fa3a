/*
 * Runs two integrators in series, whose states carry over between calls, so each signal needs a
 * filter of its own and its samples in order.
 */
#include "pack/sound/SoundFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dorplet {

SoundFilter::Outputs SoundFilter::operator()(double input, double hertz) {
    // The cap keeps the tangent finite, as it grows without bound towards half the sample rate.
    const double step = std::tan(std::numbers::pi * std::min(hertz / _sampleRate, 0.45));
    const double high = (input - (_damping + step) * _bandState - _lowState) / (1 + step * (_damping + step));
    const double band = step * high + _bandState;
    const double low = step * band + _lowState;
    _bandState = band + step * high;
    _lowState = low + step * band;
    return {low, band * _damping, high};
}

} // namespace dorplet
