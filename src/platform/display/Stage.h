#pragma once

#include "platform/display/ClassicSprite.h"
#include "platform/display/GpuSurface.h"

#include <QImage>

namespace dorplet {

class TouchRouter;

/// The native stage: the screen, in pixels, with all that is shown on it. It works without a window; a `StageWindow`
/// shows it and feeds it pointers.
class Stage : public Trackable {
public:
    /// The stage is always drawn smoothly and laid out from the top left; these record what the app asked for.
    struct Options {
        QString align;
        QString scaleMode;
        QString quality;
    };

    explicit Stage(QSize screenSize);
    ~Stage();

    QSize size() const { return _size; }
    int stageWidth() const { return _size.width(); }
    int stageHeight() const { return _size.height(); }
    Options& options() { return _options; }
    /// What shows where nothing is drawn, 0xRRGGBB; at first black.
    void setColor(QRgb rgb) { _color = rgb; }
    void setFrameRate(double framesPerSecond);
    DisplayObject* focus() const { return _focus.lock().get(); }
    void setFocus(DisplayObject* object);

    /// The classic root, in screen pixels, above everything else.
    ClassicSprite& root() { return *_root; }
    GpuSurface& surface() { return _surface; }

    /// Shows a tree above those added before and below the root, for as long as the tree lives.
    void addLayer(DisplayObject& tree, std::function<QTransform()> toScreen);
    /// A suspended stage keeps its last picture and takes no touches.
    bool isSuspended() const { return _suspended; }
    void setSuspended(bool suspended);

    /// Pointers, in screen pixels; `id` tells apart those that are down at one time.
    void pointerDown(QPointF point, int id = 0);
    void pointerMove(QPointF point, int id = 0);
    void pointerUp(QPointF point, int id = 0);
    /// Ends every touch under way, with no tap or click.
    void cancelPointers();
    /// The object that a touch at this screen point would land on.
    DisplayObject* objectAt(QPointF point) const { return hitAt(point).object; }

    /// Adds everything on show, in screen pixels.
    void flatten(DrawList& list) const;
    QImage screenshot() const;

    TypedSignal<> activate;
    TypedSignal<> deactivate;

private:
    struct Layer {
        DisplayObject* tree;
        Watch life;
        std::function<QTransform()> toScreen;
    };
    struct Hit {
        DisplayObject* object = nullptr;
        QTransform fromScreen;
    };

    Hit hitAt(QPointF point) const;

    QSize _size;
    Options _options;
    QRgb _color = 0x000000;
    GpuSurface _surface;
    std::weak_ptr<DisplayObject> _focus;
    std::vector<Layer> _layers;
    std::unique_ptr<TouchRouter> _touches;
    std::shared_ptr<ClassicSprite> _root;
    bool _suspended = false;
};

} // namespace dorplet
