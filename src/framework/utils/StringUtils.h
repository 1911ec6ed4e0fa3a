#pragma once

#include <QString>

namespace dorplet {

namespace StringUtils {

inline QString removePaddingSpaces(const QString& text) {
    return text.trimmed();
}

} // namespace StringUtils

} // namespace dorplet
