/*
 * Derives ranged numbers and arrays from the scheduler's generator, through which every draw
 * passes.
 */
#include "framework/utils/Random.h"

#include "platform/core/Scheduler.h"

#include <cmath>
#include <unordered_set>

namespace dorplet {

double Random::number() const {
    return Scheduler::current().random();
}

double Random::float_(double min, double max) const {
    // Without a maximum, `min` is the upper bound. NaN marks that case, so it has to be tested
    // with `isnan`.
    return std::isnan(max) ? number() * min : number() * (max - min) + min;
}

int Random::integer(double min, double max) const {
    // One is added so that `max` can be drawn: 1 to 6 draws from [1, 7) and rounds down.
    return std::isnan(max) ? integer(0, min) : static_cast<int>(std::floor(float_(min, max + 1)));
}

std::vector<double> Random::array(int length, double min, double max, bool duplicates, bool useFloat) const {
    // Without this the loop below would never end. The range 0 to 4 holds five values: length 5
    // passes (4 < 4 is false), length 6 throws.
    if (!duplicates && !useFloat && max - min < length - 1)
        throw Error("The array will never be filled. Increase the range between min and max or decrease the length.");

    std::vector<double> values;
    std::unordered_set<double> taken;
    while (std::ssize(values) < length) {
        const double value = useFloat ? float_(min, max) : integer(min, max);
        if (duplicates || taken.insert(value).second)
            values.push_back(value);
    }
    return values;
}

} // namespace dorplet
