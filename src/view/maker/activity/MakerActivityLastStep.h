#pragma once

#include "platform/display/GpuSprite.h"
#include "platform/display/TapRecognizer.h"

namespace dorplet {

class SoundAssets;
class TextureAssets;

/// The page after the last step: take a photo of the result, or find another activity.
class MakerActivityLastStep final : public GpuSprite {
public:
    /// Builds the page, the first time.
    void init(TextureAssets& gfx, SoundAssets& snd);

    TypedSignal<> signal_photo;
    TypedSignal<> signal_all_activities;
    /// Whether this is the page on which the pager has settled.
    TypedSignal<bool> signal_toggle;

private:
    std::optional<TapRecognizer> _photoTap;
    std::optional<TapRecognizer> _findTap;
};

} // namespace dorplet
