#pragma once

#include "framework/view/StateView.h"
#include "platform/display/GpuTextField.h"
#include "platform/display/TapRecognizer.h"

namespace dorplet {

class TextAssets;
class TextureAssets;

/// An image with a localised label that shrinks to fit it. Its origin is the image's top-left corner.
class ActivityButton final : public StateView {
public:
    ActivityButton(TextureAssets& gfx, TextAssets& txt, const QString& bgId, const QString& labelId, QRgb labelColour,
                   double labelXOffset = 0, double labelYOffset = 0, double defaultFontSize = 100);

    /// The new text keeps the scale and the place that the first one was given.
    void setLabel(const QString& label) { _tf->setText(label); }
    bool enabled() const { return _tap.enabled(); }
    /// A disabled button is grey.
    void setEnabled(bool enabled);

    TypedSignal<ActivityButton*> onClick;

private:
    GpuTextField* _tf;
    TapRecognizer _tap{*this};
};

} // namespace dorplet
