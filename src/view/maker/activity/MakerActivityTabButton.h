#pragma once

#include "framework/view/StateView.h"
#include "platform/display/GpuTexture.h"
#include "platform/display/TapRecognizer.h"

namespace dorplet {

class GpuImage;
class GpuTextField;
class TextureAssets;

/// A tab of the content panel, with one look for selected and one for not.
class MakerActivityTabButton final : public StateView {
public:
    MakerActivityTabButton(TextureAssets& gfx, const QString& selectedId, const QString& deselectedId,
                           const QString& label, QRgb selectedColor, QRgb deselectedColor, double labelOffsetX = 50);

    bool isSelected() const { return _isSelected; }
    void setSelected(bool selected);

    QString label() const;
    void setLabel(const QString& label);
    GpuTextField& tf() const { return _tf; }
    /// Makes the label `margin` narrower than the tab, and puts it at `x`.
    void updateLabelPosition(double margin, double x);

    TypedSignal<MakerActivityTabButton> onClick;

private:
    struct Look {
        GpuTexture texture;
        QRgb labelColor;
    };

    Look _selected;
    Look _deselected;
    GpuImage& _background;
    GpuTextField& _tf;
    TapRecognizer _tap{*this};
    bool _isSelected = false;
};

} // namespace dorplet
