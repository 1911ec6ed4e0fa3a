#pragma once

#include <QLocale>
#include <QString>
#include <cmath>

namespace dorplet {

namespace NumUtil {

constexpr bool isBetween(double value, double min, double max) {
    return min < value && value < max;
}

constexpr bool isBetweenOrEqual(double value, double min, double max) {
    return min <= value && value <= max;
}

/// The value as text, padded in front until its whole part (a minus sign included) has `minDigits` characters.
inline QString getString(double value, int minDigits, const QString& leadingChar = "0") {
    const auto text = [](double number) { return QString::number(number, 'f', QLocale::FloatingPointShortest); };
    return leadingChar.repeated(minDigits - text(std::trunc(value)).size()) + text(value);
}

} // namespace NumUtil

} // namespace dorplet
