#pragma once

#include "framework/view/StateView.h"
#include "platform/display/GpuImage.h"

namespace dorplet {

/// The light blue that lies under every screen but the splash.
class Background final : public StateView {
public:
    void init() { emplace<GpuImage>(GpuTexture::fromColor(2, 2, 0xFF8EC7ED)).setSize(stageWidth(), stageHeight()); }
};

} // namespace dorplet
