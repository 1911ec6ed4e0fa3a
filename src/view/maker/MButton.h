#pragma once

#include "platform/display/GpuImage.h"
#include "platform/display/GpuSprite.h"
#include "platform/display/TapRecognizer.h"

namespace dorplet {

/// An image that reports taps. Its origin is the image's centre.
class MButton final : public GpuSprite {
public:
    explicit MButton(std::shared_ptr<GpuImage> btnImage);

    bool enabled() const { return _gesture.enabled(); }
    void setEnabled(bool enabled) { _gesture.setEnabled(enabled); }

    TypedSignal<MButton*> onClick;

private:
    TapRecognizer _gesture{*this};
};

} // namespace dorplet
