#pragma once

#include "platform/display/drawing/DrawingPart.h"
#include "platform/display/drawing/Timeline.h"

namespace dorplet {

/// An SVG drawing with the key frames beside it, as docs/content.md describes them. One thread at a time may use it.
class Drawing {
public:
    /// Throws an Error that names the file and the line at fault.
    explicit Drawing(const QString& path);

    /// In stage units.
    QSizeF size() const { return _size; }
    QRectF viewBox() const { return _viewBox; }
    const DrawingPart& root() const { return _root; }
    const Timeline& timeline() const { return _timeline; }
    /// The drawing with all its copies written out.
    const SvgElement& source() const { return _source; }

    /// The ids of the locale's texts and words that the drawing shows.
    QStringList textIds() const;
    QStringList clipNames() const;

private:
    SvgElement _source;
    Timeline _timeline;
    DrawingPart _root;
    QRectF _viewBox;
    QSizeF _size;
};

} // namespace dorplet
