#pragma once

#include <QString>

namespace dorplet {

/// Where along a width or height something lies: a word, or the fraction itself.
class Alignment {
public:
    Alignment(const char* word) : _word(word) {}
    Alignment(double fraction) : _fraction(fraction) {}

    /// "right" is 1, "center" 0.5 and any other word 0.
    double horizontal() const { return fractionTowards("right"); }
    /// "bottom" is 1, "center" 0.5 and any other word 0.
    double vertical() const { return fractionTowards("bottom"); }

private:
    double fractionTowards(const char* farEdge) const {
        return _word == farEdge ? 1 : _word == "center" ? 0.5 : _fraction;
    }

    QString _word;
    double _fraction = 0;
};

} // namespace dorplet
