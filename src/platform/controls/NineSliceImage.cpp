/*
 * Draws a texture as nine cells, cutting the texture and the control's box by the same rule and
 * pairing the cells by column and row. The borders come from the distances between the grid and
 * the texture's edges.
 */
#include "platform/controls/NineSliceImage.h"

namespace dorplet {

namespace {

/// The four edges of three cells along one axis. Where there is no room for the outer two, they shrink together.
std::array<double, 4> edgesOf(double length, double first, double last) {
    // With borders of 40 and 40 in a length of 60, the factor is 0.75 and the edges are 0, 30, 30
    // and 60, which leaves the middle cell empty.
    const double squeeze = first + last > length ? length / (first + last) : 1;
    return {0, first * squeeze, length - last * squeeze, length};
}

} // namespace

NineSliceImage::NineSliceImage(const GpuTexture& texture, const QRectF& grid) : _use(*this, texture), _grid(grid) {
    resizeBox(texture.size());
}

void NineSliceImage::draw(DrawList& list) const {
    const GpuTexture& texture = _use.texture();
    const auto cellsOf = [&](QSizeF size) {
        const auto xs = edgesOf(size.width(), _grid.left(), texture.width() - _grid.right());
        const auto ys = edgesOf(size.height(), _grid.top(), texture.height() - _grid.bottom());
        return [xs, ys](int column, int row) {
            return QRectF(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1]));
        };
    };
    const auto source = cellsOf(texture.size());
    const auto target = cellsOf(box().size());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            texture.draw(list, source(column, row), target(column, row));
    }
    // Comes last, so that what the base class draws lies over the image.
    UiControl::draw(list);
}

} // namespace dorplet
