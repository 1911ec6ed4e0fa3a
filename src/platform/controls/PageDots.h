#pragma once

#include "platform/controls/UiControl.h"
#include "platform/display/GpuImage.h"
#include "platform/display/TapRecognizer.h"

namespace dorplet {

/// A row of dots, one to a page, centred in the control's box. A tap on a dot selects its page; a tap to the left or
/// right of the row selects the page before or after the selected one.
class PageDots : public UiControl {
public:
    PageDots(int pageCount, GpuTexture selectedSymbol, GpuTexture normalSymbol, double gap);

    int pageCount() const { return static_cast<int>(_dots.size()); }
    void setSelectedIndex(int index);

    /// The selection has changed, by a tap or by `setSelectedIndex`.
    TypedSignal<int> change;

protected:
    void resized() override { showDots(); }

private:
    /// From one dot's centre to the next.
    double spacing() const;
    double rowLeft() const;
    void showDots();
    void selectTapped();

    GpuTexture _selectedSymbol;
    GpuTexture _normalSymbol;
    double _gap;
    std::vector<GpuImage*> _dots;
    int _selectedIndex = 0;
    QPointF _lastPress;
    TapRecognizer _tap{*this};
};

} // namespace dorplet
