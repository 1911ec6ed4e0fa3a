/*
 * Finds what must be repainted between two flattened pictures. `changedRegion` matches their items
 * in order and hands the areas of unmatched ones to `unite`, which keeps the rectangles apart.
 * `hides` answers whether one item covers a region completely.
 */
#include "platform/display/DrawItem.h"

#include <numeric>

namespace dorplet {

namespace {

/// Each rectangle is a pass over the list; beyond this many, one around them all is cheaper.
constexpr std::size_t MOST_RECTANGLES = 12;

void unite(std::vector<QRect>& region, QRect rect) {
    const auto absorb = [&rect](const QRect& other) {
        const bool overlaps = other.intersects(rect);
        if (overlaps)
            rect |= other;
        return overlaps;
    };
    // A rectangle that has grown may now meet one it missed, so passes repeat until nothing is
    // absorbed.
    while (std::erase_if(region, absorb) > 0) {
    }
    region.push_back(rect);
}

} // namespace

bool DrawItem::hides(const QRect& region) const {
    // A masked group has neither image nor fill, so it counts as see-through here.
    const bool solid = image.isNull() ? qAlpha(fill) == 255 : !image.hasAlphaChannel();
    return solid && alpha == 1 && isUpright() && area.contains(region) &&
           transform.mapRect(rect).contains(QRectF(region));
}

// Images are compared by cache key, not by pixels.
bool DrawItem::operator==(const DrawItem& other) const {
    return area == other.area && image.cacheKey() == other.image.cacheKey() && fill == other.fill &&
           alpha == other.alpha && rect == other.rect && transform == other.transform &&
           (group && other.group ? *group == *other.group : group == other.group);
}

std::vector<QRect> changedRegion(const DrawItems& before, const DrawItems& after) {
    std::vector<QRect> region;
    auto next = before.begin();
    const auto dropUpTo = [&](DrawItems::const_iterator end) {
        for (; next != end; ++next)
            unite(region, next->area);
    };
    // Items that both lists hold, in the same order, have changed nothing.
    for (const DrawItem& item : after) {
        // The search only goes forward from the last match. With A, B, C before and A, C after, C
        // is found beyond B, and B's area is marked as changed.
        if (const auto same = std::find(next, before.end(), item); same != before.end()) {
            dropUpTo(same);
            ++next;
        } else {
            unite(region, item.area);
        }
    }
    dropUpTo(before.end());

    if (region.size() > MOST_RECTANGLES)
        return {std::accumulate(region.begin(), region.end(), QRect(), std::bit_or())};
    return region;
}

} // namespace dorplet
