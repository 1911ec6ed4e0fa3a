#pragma once

#include "framework/view/StateView.h"

namespace dorplet {

class GpuImage;
class MButton;
class NineSliceImage;
class TextureAssets;

/// A step's big picture in a frame, over the whole screen.
class PhotoFullscreen final : public StateView {
public:
    explicit PhotoFullscreen(TextureAssets& gfx) : _gfx(gfx) {}

    /// `area` is the visible area, centred on the view's origin.
    void init(const QRectF& area);
    /// Springs in. A picture that cannot be had leaves the frame empty.
    void showImage(const QString& id);
    void outro(Callback onComplete);

    TypedSignal<> signal_close;

private:
    void removeImage();

    TextureAssets& _gfx;
    QRectF _area;
    NineSliceImage* _frame = nullptr;
    MButton* _closeButton = nullptr;
    DisplayObject* _image = nullptr;
};

} // namespace dorplet
