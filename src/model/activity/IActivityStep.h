#pragma once

#include <QString>

namespace dorplet {

class IActivityStep {
public:
    /// Stands between the things needed, which make up the text of step 0.
    static constexpr auto LIST_SEPARATOR = "~|~";

    virtual ~IActivityStep() = default;

    virtual int index() const = 0;
    virtual const QString& copy() const = 0;
    /// The id of the big picture; null without one.
    virtual const QString& image() const = 0;
    virtual const QString& thumb() const = 0;
};

} // namespace dorplet
