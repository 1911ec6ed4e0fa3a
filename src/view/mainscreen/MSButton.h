#pragma once

#include "platform/display/GpuImage.h"
#include "platform/display/GpuSprite.h"
#include "platform/display/TapRecognizer.h"

namespace dorplet {

/// One of the main screen's two large buttons. Its origin is the middle of its bottom edge.
class MSButton final : public GpuSprite {
public:
    explicit MSButton(std::shared_ptr<GpuImage> image);

    bool enabled() const { return _tap.enabled(); }
    void setEnabled(bool enabled) { _tap.setEnabled(enabled); }

    TypedSignal<MSButton*> onClick;

private:
    TapRecognizer _tap{*this};
};

} // namespace dorplet
