#pragma once

#include <cmath>
#include <numbers>

namespace dorplet {

namespace MathUtils {

constexpr double degreesToRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double radiansToDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

/// To the nearest whole number, halves upwards: 2.5 gives 3 and -2.5 gives -2.
inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

} // namespace MathUtils

} // namespace dorplet
