#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace dorplet {

/// Places the items of a `ScrollPane`, and so decides which way it scrolls. An item is measured by its width and height
/// and placed by its origin.
class ScrollLayout {
public:
    using Items = DisplayObjectContainer::Children;

    virtual ~ScrollLayout() = default;

    virtual Qt::Orientation orientation() const { return Qt::Vertical; }
    /// Returns the length that the items take in the direction of scrolling.
    virtual double arrange(const Items& items, QSizeF view) const = 0;
};

} // namespace dorplet
