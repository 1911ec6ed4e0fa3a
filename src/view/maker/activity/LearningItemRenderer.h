#pragma once

#include "platform/display/GpuSprite.h"

namespace dorplet {

class GpuTextField;
class TextureAssets;

/// One row of a bulleted list, as high as its text needs.
class LearningItemRenderer final : public GpuSprite {
public:
    explicit LearningItemRenderer(TextureAssets& gfx);

    /// Where the text begins.
    double indent() const;
    void populate(const QString& text, double textWidth);
    void recycle();

private:
    GpuTextField& _text;
};

} // namespace dorplet
