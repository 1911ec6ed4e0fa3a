/*
 * Turns touches into scrolling, with the layout placing items, the motion holding the position and
 * this class shifting the content to match. Changes to the items or the size only mark the layout
 * as outdated; the next frame, or a call that needs the scroll limit, brings it up to date.
 * Touches pass through follow, which starts a drag, moves it and releases it into coasting or a
 * page turn. Each frame then advances the motion until it rests and scrollComplete goes out.
 */
#include "platform/controls/ScrollPane.h"

#include "platform/core/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace dorplet {

namespace {

/// In stage units: small fingers wobble when they tap.
constexpr double DRAG_THRESHOLD = 30;
/// Faster than this, a touch stops the pane and is no tap, and a release turns the page.
constexpr double FLICK_SPEED = 300;
/// The share of a page that a slow drag must cover to turn it.
constexpr double PAGE_TURN_SHARE = 0.2;
constexpr double SNAP_TIME = 0.3;

} // namespace

ScrollPane::ScrollPane(QSizeF size, std::unique_ptr<ScrollLayout> layout)
    : _layout(std::move(layout)), _content(emplace<GpuSprite>()) {
    resizeBox(size);
    touched.add(this, &ScrollPane::follow);
    Scheduler::current().enterFrame.add(this, &ScrollPane::advance);
    // Frames are needed for a pending layout as well as for movement, or new items would stay
    // hidden on an idle stage.
    Scheduler::current().keepFramesWhile(*this, [this] { return _needsLayout || !_motion.isAtRest(); });
}

void ScrollPane::addItem(std::shared_ptr<DisplayObject> item) {
    // Hidden until a layout has placed it, so that it does not flash up at the wrong spot.
    _content.addChild(std::move(item)).setVisible(false);
    _needsLayout = true;
}

std::shared_ptr<DisplayObject> ScrollPane::removeItem(DisplayObject& item) {
    _needsLayout = true;
    return _content.removeChild(item);
}

void ScrollPane::removeAllItems() {
    _needsLayout = true;
    _content.removeChildren();
}

void ScrollPane::readjustLayout() {
    _needsLayout = false;
    _motion.setLimit(std::max(0.0, _layout->arrange(items(), box().size()) - viewLength()));
    // Bounds are taken after arranging, since that moves the items.
    _itemBounds.clear();
    for (const auto& item : items())
        _itemBounds.push_back(item->bounds());

    // Jumping to the present position clamps it, in case the content has become shorter.
    if (!_snapsToPages && _motion.isAtRest())
        _motion.jumpTo(_motion.position());
    else if (!items().empty() && _pageIndex > lastPage())
        glideToPage(lastPage(), SNAP_TIME);
    showPosition();
}

void ScrollPane::setScrollPosition(double position) {
    // The jump clamps to the limit, which has to fit the current items first.
    if (_needsLayout)
        readjustLayout();
    _drag.reset();
    _motion.jumpTo(position);
    if (_snapsToPages)
        _pageIndex = qRound(_motion.position() / viewLength());
    showPosition();
}

void ScrollPane::scrollToPageIndex(int page, double seconds) {
    if (_needsLayout)
        readjustLayout();
    if (page != _pageIndex && page >= 0 && page <= lastPage())
        glideToPage(page, seconds);
}

void ScrollPane::resized() {
    setClipRect(box());
    _needsLayout = true;
}

int ScrollPane::lastPage() const {
    return qRound(_motion.limit() / viewLength());
}

void ScrollPane::follow(const Touch& touch) {
    // The latest finger to move takes over, so a resting palm blocks nothing.
    if (startsDrag(touch)) {
        touch.gesture->isScrolling = true;
        touch.cancelTap();
        // Starting from where the finger went down, not from where it is now, makes up for the
        // distance spent on reaching the threshold.
        _drag = {touch.id, touch.startPosition};
        _motion.grab();
    }
    if (!_drag || _drag->finger != touch.id)
        return;

    // Old minus new, because content follows the finger while the scroll position runs the other
    // way. Both points are converted so that a scaled pane keeps pace.
    _motion.dragBy(along(globalToLocal(_drag->position) - globalToLocal(touch.position)));
    _drag->position = touch.position;
    showPosition();
    if (touch.phase == TouchPhase::Ended)
        release();
}

bool ScrollPane::startsDrag(const Touch& touch) const {
    if (touch.gesture->isScrolling || _motion.limit() <= 0)
        return false;
    // Touching a pane in fast motion catches it at once, without waiting for the finger to travel.
    if (touch.phase == TouchPhase::Began)
        return !_drag && std::abs(_motion.velocity()) > FLICK_SPEED;

    const QPointF travel = touch.position - touch.startPosition;
    // Transposing yields the travel across the scrolling direction. In a vertical pane, 35 down
    // and 20 across starts a drag, but 35 down and 40 across does not.
    return std::abs(along(travel)) >= std::max(DRAG_THRESHOLD, std::abs(along(travel.transposed())));
}

void ScrollPane::release() {
    _drag.reset();
    // The page is worked out before the glide begins, while the motion is still held and knows the
    // finger's speed.
    if (_snapsToPages)
        glideToPage(std::clamp(pageAfterDrag(), 0, lastPage()), SNAP_TIME);
    else
        _motion.coast();
}

int ScrollPane::pageAfterDrag() const {
    const double page = _motion.position() / viewLength();
    const double velocity = _motion.velocity();
    if (std::abs(velocity) > FLICK_SPEED)
        return static_cast<int>(velocity > 0 ? std::ceil(page) : std::floor(page));
    // From page 1, a slow drag to 1.25 gives ceil(1.05), page 2, while 1.15 gives ceil(0.95) and
    // falls back to 1. Going the other way, 0.75 gives floor(0.95), page 0.
    return static_cast<int>(page > _pageIndex ? std::ceil(page - PAGE_TURN_SHARE) : std::floor(page + PAGE_TURN_SHARE));
}

void ScrollPane::glideToPage(int page, double seconds) {
    _drag.reset();
    _pageIndex = page;
    _motion.glideTo(page * viewLength(), seconds);
}

void ScrollPane::advance(double seconds) {
    if (_needsLayout)
        readjustLayout();
    if (_motion.isAtRest())
        return;

    const bool cameToRest = _motion.advance(seconds);
    showPosition();
    // Sent after the position is shown, so listeners see the final state.
    if (cameToRest)
        scrollComplete.dispatch();
}

void ScrollPane::showPosition() {
    const double position = _motion.position();
    const QPointF offset = _layout->orientation() == Qt::Horizontal ? QPointF(position, 0) : QPointF(0, position);
    _content.setPosition(-offset);
    // Until the next layout the stored bounds may not match the items in number or order, so
    // indexing by them would be wrong.
    if (_needsLayout)
        return;

    const QRectF view = box().translated(offset);
    for (std::size_t index = 0; index < _itemBounds.size(); ++index)
        items()[index]->setVisible(view.intersects(_itemBounds[index]));
}

} // namespace dorplet
