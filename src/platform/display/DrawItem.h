#pragma once

#include <QImage>
#include <QTransform>
#include <memory>
#include <vector>

namespace dorplet {

struct MaskedGroup;

/// One stroke of a picture: an image, a masked group or else a plain fill.
struct DrawItem {
    bool isUpright() const { return transform.type() <= QTransform::TxScale; }
    /// Whether nothing under the item shows anywhere in `region`.
    bool hides(const QRect& region) const;
    bool operator==(const DrawItem& other) const;

    /// The pixels of the target that the item may touch.
    QRect area;
    /// What the image or the fill covers, and the way from there to the target's pixels.
    QRectF rect;
    QTransform transform;
    double alpha = 1;

    QImage image;
    std::shared_ptr<const MaskedGroup> group;
    QRgb fill = 0;
    /// The image already stretched over the pixels of `rect`, if at hand: the same picture, painted faster.
    QImage resampled;
};

using DrawItems = std::vector<DrawItem>;

struct MaskedGroup {
    DrawItems content;
    DrawItems mask;

    bool operator==(const MaskedGroup&) const = default;
};

/// A few rectangles that do not overlap, outside which the two lists paint the same picture.
std::vector<QRect> changedRegion(const DrawItems& before, const DrawItems& after);

} // namespace dorplet
