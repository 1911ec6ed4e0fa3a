#pragma once

#include "platform/display/GpuSprite.h"

namespace dorplet {

class GpuImage;
class TextureAssets;

/// A picker's background, closed or open.
class PickerBgSprite final : public GpuSprite {
public:
    PickerBgSprite(TextureAssets& gfx, const QString& defaultId, const QString& openId);

    void open() { show(true); }
    void close() { show(false); }
    /// When closed.
    QSizeF getSize() const;

private:
    void show(bool isOpen);

    GpuImage& _default;
    GpuImage& _open;
};

} // namespace dorplet
