/*
 * Lays out one image per page and turns taps into a selection. Taps and outside callers both go
 * through setSelectedIndex, which redraws the dots before it announces the change, so listeners
 * find the row up to date.
 */
#include "platform/controls/PageDots.h"

#include <algorithm>
#include <cmath>

namespace dorplet {

PageDots::PageDots(int pageCount, GpuTexture selectedSymbol, GpuTexture normalSymbol, double gap)
    : _selectedSymbol(std::move(selectedSymbol)), _normalSymbol(std::move(normalSymbol)), _gap(gap) {
    for (int page = 0; page < pageCount; ++page)
        _dots.push_back(&emplace<GpuImage>());
    // The dots must exist by now, because a new size leads to showDots through resized.
    resizeBox({pageCount * spacing(), _selectedSymbol.height()});

    touched.add(this, [this](const Touch& touch) { _lastPress = touch.startPosition; });
    _tap.gestureRecognized.add(this, &PageDots::selectTapped);
}

void PageDots::setSelectedIndex(int index) {
    // Dropping indices out of range lets selectTapped ask for a neighbour without checking for the
    // ends.
    if (index == _selectedIndex || index < 0 || index >= pageCount())
        return;
    _selectedIndex = index;
    showDots();
    change.dispatch(index);
}

double PageDots::spacing() const {
    // The wider symbol sets the step, so the row keeps its place when the selection moves.
    return std::max(_selectedSymbol.width(), _normalSymbol.width()) + _gap;
}

double PageDots::rowLeft() const {
    return box().center().x() - pageCount() * spacing() / 2;
}

void PageDots::showDots() {
    for (int page = 0; page < pageCount(); ++page) {
        GpuImage& dot = *_dots[page];
        dot.setTexture(page == _selectedIndex ? _selectedSymbol : _normalSymbol);
        dot.readjustSize();
        dot.setPivot(dot.width() / 2, dot.height() / 2);
        dot.setPosition(rowLeft() + (page + 0.5) * spacing(), box().center().y());
    }
}

void PageDots::selectTapped() {
    // Three dots 20 apart in a box 100 wide start at 20, so a tap at 45 gives page 1. A tap at 15
    // gives -0.25, which needs floor to become -1; a bare cast would make it 0.
    const int page = static_cast<int>(std::floor((globalToLocal(_lastPress).x() - rowLeft()) / spacing()));
    if (page < 0)
        setSelectedIndex(_selectedIndex - 1);
    else
        setSelectedIndex(page < pageCount() ? page : _selectedIndex + 1);
}

} // namespace dorplet
