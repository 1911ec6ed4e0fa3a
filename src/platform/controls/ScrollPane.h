#pragma once

#include "platform/controls/ScrollLayout.h"
#include "platform/controls/ScrollMotion.h"
#include "platform/controls/UiControl.h"

namespace dorplet {

/// A window on items that a finger drags along, in the direction of its layout and only when they do not all fit.
///
/// A drag that scrolls is no tap, and belongs to one pane: a list inside a pager takes the drags that start out
/// vertical. The pane places its items and hides those out of view.
class ScrollPane : public UiControl {
public:
    ScrollPane(QSizeF size, std::unique_ptr<ScrollLayout> layout);

    const Children& items() const { return _content.children(); }
    /// The way in which it scrolls.
    Qt::Orientation orientation() const { return _layout->orientation(); }
    void addItem(std::shared_ptr<DisplayObject> item);
    std::shared_ptr<DisplayObject> removeItem(DisplayObject& item);
    void removeAllItems();
    /// Lays the items out now. After adding or removing one this happens by itself, on the next frame.
    void readjustLayout();

    double scrollPosition() const { return _motion.position(); }
    /// At once, and without `scrollComplete`.
    void setScrollPosition(double position);

    /// Makes every scroll end on a whole page, a page being as long as the pane.
    void setSnapToPages(bool snaps) { _snapsToPages = snaps; }
    /// The page that is shown, or that the pane is on its way to.
    int pageIndex() const { return _pageIndex; }
    /// Does nothing for a page that does not exist, or that is the `pageIndex` already.
    void scrollToPageIndex(int page, double seconds);

    /// A scroll by finger or by `scrollToPageIndex` has come to rest.
    TypedSignal<> scrollComplete;

protected:
    void resized() override;

private:
    struct Drag {
        int finger;
        QPointF position;
    };

    double along(QPointF point) const { return _layout->orientation() == Qt::Horizontal ? point.x() : point.y(); }
    double viewLength() const { return along(box().bottomRight()); }
    int lastPage() const;

    void follow(const Touch& touch);
    bool startsDrag(const Touch& touch) const;
    void release();
    int pageAfterDrag() const;
    void glideToPage(int page, double seconds);
    void advance(double seconds);
    void showPosition();

    std::unique_ptr<ScrollLayout> _layout;
    GpuSprite& _content;
    /// Where each item lies, as of the last layout.
    std::vector<QRectF> _itemBounds;
    bool _needsLayout = false;
    ScrollMotion _motion;
    std::optional<Drag> _drag;
    bool _snapsToPages = false;
    int _pageIndex = 0;
};

} // namespace dorplet
