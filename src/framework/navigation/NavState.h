#pragma once

#include <QStringList>

namespace dorplet {

/// A navigation path: lower case, with "/" at both ends and no empty segments.
class NavState {
public:
    NavState(const QString& path = {}) : _segments(path.toLower().split('/', Qt::SkipEmptyParts)) {}
    NavState(const char* path) : NavState(QString(path)) {}

    QString path() const;
    const QStringList& segments() const { return _segments; }
    QString lastSegment() const { return _segments.value(_segments.size() - 1); }

    /// Whether the segments of `other` begin this path; a "*" in `other` stands for any one segment.
    bool contains(const NavState& other) const;
    bool equals(const NavState& other) const { return *this == other; }
    /// What follows `other`; the whole path when it does not contain `other`.
    NavState subtract(const NavState& other) const;
    NavState add(const NavState& other) const { return NavState(path() + other.path()); }
    NavState clone() const { return *this; }

    bool operator==(const NavState&) const = default;

private:
    QStringList _segments;
};

} // namespace dorplet
