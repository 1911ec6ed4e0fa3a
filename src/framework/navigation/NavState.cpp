/*
 * Compares and cuts navigation paths segment by segment, not as text.
 */
#include "framework/navigation/NavState.h"

namespace dorplet {

QString NavState::path() const {
    return _segments.isEmpty() ? "/" : '/' + _segments.join('/') + '/';
}

bool NavState::contains(const NavState& other) const {
    const auto matches = [](const QString& pattern, const QString& segment) {
        return pattern == "*" || pattern == segment;
    };
    // The size check must come first, because `std::equal` reads as many segments here as `other`
    // has.
    return other._segments.size() <= _segments.size() &&
           std::equal(other._segments.begin(), other._segments.end(), _segments.begin(), matches);
}

NavState NavState::subtract(const NavState& other) const {
    return contains(other) ? NavState(_segments.mid(other._segments.size()).join('/')) : *this;
}

} // namespace dorplet
