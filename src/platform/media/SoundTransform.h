#pragma once

namespace dorplet {

/// How loud a sound plays, and where. The four mixes route its channels; pan then turns the far side down.
struct SoundTransform {
    double volume = 1;
    /// From -1, left, to 1, right.
    double pan = 0;
    double leftToLeft = 1;
    double leftToRight = 0;
    double rightToLeft = 0;
    double rightToRight = 1;

    bool operator==(const SoundTransform&) const = default;
};

} // namespace dorplet
