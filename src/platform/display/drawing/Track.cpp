/*
 * Reads a track's keys at one frame and lays the result over a pose; a property without keys stays
 * at rest.
 */
#include "platform/display/drawing/Track.h"

#include <cmath>

namespace dorplet {
namespace {

double between(const std::map<double, Track::Key>& keys, int frame) {
    const auto next = keys.upper_bound(frame);
    if (next == keys.begin())
        return next->second.value;
    const auto& [from, last] = *std::prev(next);
    if (next == keys.end() || !next->second.ease)
        return last.value;
    // The curve belongs to the key ahead. Linear from 0 at frame 1 to 10 at frame 5, frame 3 gives
    // progress 0.5 and value 5.
    const double progress = next->second.ease->valueForProgress((frame - from) / (next->first - from));
    return std::lerp(last.value, next->second.value, progress);
}

} // namespace

Pose Track::applied(Pose pose, int frame) const {
    using enum Property;
    // With a loop of 4, frame 5 reads as frame 1.
    if (loop > 0)
        frame = (frame - 1) % loop + 1;
    const auto value = [&](Property property, double atRest) {
        return keys.contains(property) ? between(keys.at(property), frame) : atRest;
    };

    QTransform own;
    own.translate(pivot.x(), pivot.y()).rotate(value(Rotate, 0));
    own.scale(value(ScaleX, 1), value(ScaleY, 1)).translate(-pivot.x(), -pivot.y());
    // The leftmost matrix acts first, so X and Y shift the part last, neither turned nor scaled.
    pose.transform = own * pose.transform * QTransform::fromTranslate(value(X, 0), value(Y, 0));
    pose.alpha *= std::clamp(value(Alpha, 1), 0.0, 1.0);
    // Before its first key, Show leaves the pose's own visibility alone.
    if (keys.contains(Show) && frame >= keys.at(Show).begin()->first)
        pose.shown = value(Show, 1) != 0;
    return pose;
}

} // namespace dorplet
