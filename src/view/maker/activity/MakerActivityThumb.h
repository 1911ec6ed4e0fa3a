/*
 * Declares a tappable frame whose picture can be swapped with populate while the border stays.
 */
#pragma once

#include "platform/display/GpuSprite.h"
#include "platform/display/TapRecognizer.h"

namespace dorplet {

class GpuImage;
class TextureAssets;

/// The framed picture of a page.
class MakerActivityThumb final : public GpuSprite {
public:
    explicit MakerActivityThumb(TextureAssets& gfx);

    void populate(const QString& image);

    TypedSignal<> onClick;

private:
    TextureAssets& _gfx;
    GpuImage& _picture;
    GpuImage& _frame;
    // Listens on _frame, so it has to be declared after it.
    TapRecognizer _tap;
};

} // namespace dorplet
