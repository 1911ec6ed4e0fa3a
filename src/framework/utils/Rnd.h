/*
 * Gives static access to random draws by forwarding each call to one shared `Random`. The defaults
 * are repeated here and must match those of that class, or the two would behave differently for
 * the same call.
 */
#pragma once

#include "framework/utils/Random.h"

namespace dorplet {

/// The static face of one shared `Random`.
class Rnd {
public:
    Rnd() = delete;

    static double number() { return _random.number(); }
    static double float_(double min, double max = Random::NO_MAX) { return _random.float_(min, max); }
    static int integer(double min, double max = Random::NO_MAX) { return _random.integer(min, max); }
    static bool boolean(double chance = 0.5) { return _random.boolean(chance); }
    static int sign(double chance = 0.5) { return _random.sign(chance); }
    static int bit(double chance = 0.5) { return _random.bit(chance); }

    static std::vector<double> array(int length, double min, double max, bool duplicates = false,
                                     bool decimal = false) {
        return _random.array(length, min, max, duplicates, decimal);
    }

    template <class List>
    static List randomizeArray(const List& input) {
        return _random.randomizeArray(input);
    }

private:
    // Can be a constant because `Random` has no data members and its methods are const; the
    // changing state lives in the scheduler's generator.
    static constexpr Random _random{};
};

} // namespace dorplet
