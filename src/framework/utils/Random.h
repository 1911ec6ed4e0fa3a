#pragma once

#include "platform/core/Error.h"

#include <limits>
#include <vector>

namespace dorplet {

/// Random draws from the platform's one generator.
class Random {
public:
    static constexpr double NO_MAX = std::numeric_limits<double>::quiet_NaN();

    /// Uniform in [0, 1).
    double number() const;
    /// From `min` up to `max`; with one argument, from 0 up to it.
    double float_(double min, double max = NO_MAX) const;
    /// From `min` to `max` inclusive; with one argument, from 0 to it. Bounds the wrong way round are both left out.
    int integer(double min, double max = NO_MAX) const;
    bool boolean(double chance = 0.5) const { return number() < chance; }
    int sign(double chance = 0.5) const { return boolean(chance) ? 1 : -1; }
    int bit(double chance = 0.5) const { return boolean(chance) ? 1 : 0; }
    /// Throws an `Error` when the range holds too few different whole numbers.
    std::vector<double> array(int length, double min, double max, bool duplicates = false, bool useFloat = false) const;

    /// A copy of the list in random order.
    template <class List>
    List randomizeArray(const List& input) const {
        const int count = static_cast<int>(input.size());
        List shuffled;
        for (const double index : array(count, 0, count - 1))
            shuffled.push_back(input[static_cast<int>(index)]);
        return shuffled;
    }
};

} // namespace dorplet
