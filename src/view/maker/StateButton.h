#pragma once

#include "platform/display/GpuImage.h"
#include "platform/display/GpuSprite.h"
#include "platform/display/TapRecognizer.h"

namespace dorplet {

/// A button of two centred images: the up image covers the down image until the button is selected.
class StateButton final : public GpuSprite {
public:
    StateButton(std::shared_ptr<GpuImage> btnUpImage, std::shared_ptr<GpuImage> btnDownImage);

    void setSelected(bool selected) { _btnUpImage.setVisible(!selected); }
    bool enabled() const { return _gesture.enabled(); }
    void setEnabled(bool enabled) { _gesture.setEnabled(enabled); }

    TypedSignal<StateButton*> onClick;

private:
    GpuImage& _btnDownImage;
    GpuImage& _btnUpImage;
    TapRecognizer _gesture{*this};
};

} // namespace dorplet
