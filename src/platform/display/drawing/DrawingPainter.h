#pragma once

#include "platform/display/drawing/Drawing.h"

#include <QImage>
#include <functional>

namespace dorplet {

/// Paints single frames of drawings into images. Frames count from 1.
struct DrawingPainter {
    /// The words for a text id; without it, every text shows what its element holds.
    std::function<QString(const QString& id)> words;
    /// The clip of a name; without it, nested clips are left out.
    std::function<const Drawing&(const QString& name)> clips;
    QStringList fontFamilies{"Comfortaa", "Noto Sans CJK TC"};

    /// The drawing on a clear ground, at `scale` pixels to the stage unit, rounded up to whole pixels.
    QImage render(const Drawing& drawing, int frame = 1, double scale = 1) const;
    void paint(QPainter& painter, const DrawingPart& part, int frame) const;

private:
    void paintContent(QPainter& painter, const DrawingPart& part, int frame) const;
    void paintAsLayer(QPainter& painter, const DrawingPart& part, int frame, double alpha) const;
    QRectF contentBounds(const DrawingPart& part, int frame) const;
};

} // namespace dorplet
