#pragma once

#include "framework/view/StateView.h"

namespace dorplet {

class ScrollPane;
class TextAssets;
class TextureAssets;

/// The help overlay: five pictures to page through. It keeps its page from one opening to the next.
class HelpView final : public StateView {
public:
    HelpView(TextureAssets& gfx, TextAssets& txt) : _gfx(gfx), _txt(txt) {}

    /// `area` is the visible area with its top-left corner at the origin; `show_y` is where the view shows.
    void init(const QRectF& area, double show_y);
    void intro(Callback onComplete);
    void outro(Callback onComplete);

    TypedSignal<> onCloseClicked;

private:
    void buildBands();
    void buildHeader();
    ScrollPane& buildPages();
    void buildDots(ScrollPane& pages);

    TextureAssets& _gfx;
    TextAssets& _txt;
    QRectF _area;
};

} // namespace dorplet
