#pragma once

#include "framework/view/StateView.h"
#include "view/nav/MenuDropdown.h"

namespace dorplet {

class GpuDisplay;

/// The layer over the maker's screens that carries the menu, and dims what lies under it while that is open.
class Nav final : public StateView {
public:
    explicit Nav(GpuDisplay& gpu);

    /// `area` is the visible area, centred on the origin. On a wide screen `iconScale` moves the icon inwards.
    void init(const QRectF& area, double iconScale);
    /// Drops in after `delay` seconds.
    void intro(double delay = 1);
    /// Closes the menu and fades out.
    void outro(Callback onComplete);

    MenuDropdown& menu() const { return _menu; }

private:
    void dim(bool isMenuOpen);
    void stopMoving();

    GpuImage& _backdrop;
    MenuDropdown& _menu;
    TapRecognizer _backdropTap{_backdrop};
    QRectF _area;
    double _iconScale = 1;
    double _restY = 0;
};

} // namespace dorplet
