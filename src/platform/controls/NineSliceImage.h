#pragma once

#include "platform/controls/UiControl.h"
#include "platform/display/GpuTexture.h"

namespace dorplet {

/// A texture that takes any size with its corners unchanged: only the middle row and column stretch.
class NineSliceImage : public UiControl {
public:
    /// `grid` is the middle cell, in the texture's natural units. The image starts out in the texture's size.
    NineSliceImage(const GpuTexture& texture, const QRectF& grid);

protected:
    void draw(DrawList& list) const override;

private:
    TextureUse _use;
    QRectF _grid;
};

} // namespace dorplet
