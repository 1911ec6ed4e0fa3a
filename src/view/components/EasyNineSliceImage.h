#pragma once

#include "platform/controls/NineSliceImage.h"

namespace dorplet {

/// A nine-slice image whose four borders are the same share of its texture.
class EasyNineSliceImage : public NineSliceImage {
public:
    explicit EasyNineSliceImage(const GpuTexture& texture, double borderRatio = 0.1)
        : NineSliceImage(texture, {texture.width() * borderRatio, texture.height() * borderRatio,
                                   texture.width() * (1 - 2 * borderRatio), texture.height() * (1 - 2 * borderRatio)}) {
    }
};

} // namespace dorplet
