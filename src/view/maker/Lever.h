#pragma once

#include "platform/display/GpuImage.h"
#include "platform/display/GpuSprite.h"

namespace dorplet {

class TextureAssets;

/// A knob that slides on a backplate and stands at the top while selected. Its origin is the plate's top-left corner.
class Lever final : public GpuSprite {
public:
    Lever(TextureAssets& gfx, const QString& levelGfxId);

    void setIsSelected(bool selected);

    /// A finger has let go of the knob or the plate.
    TypedSignal<Lever*> onSelected;

private:
    void drag(const Touch& touch);
    void release(const Touch& touch);

    GpuImage& _bg;
    GpuImage& _leverBtn;
    bool _isSelected = false;
};

} // namespace dorplet
