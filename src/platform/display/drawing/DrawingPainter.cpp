/*
 * Paints one frame of a drawing by walking its parts from the root down, each under the transform
 * of its parent. A part that is faded or cut is first painted into a layer of its own, and the
 * others go straight to the target. Nested clips come from a callback and run through the same
 * methods, with their own count of frames.
 */
#include "platform/display/drawing/DrawingPainter.h"

#include <QtMath>

namespace dorplet {

QImage DrawingPainter::render(const Drawing& drawing, int frame, double scale) const {
    // Keeps a product such as 100.0000000001 from being rounded up to 101 pixels.
    constexpr double roundingError = 1e-6;
    const QSizeF size = drawing.size() * scale;
    QImage image(qCeil(size.width() - roundingError), qCeil(size.height() - roundingError),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    // Filling the whole pixels keeps the edges of a tile solid.
    QPainter painter(&image);
    painter.scale(image.width() / drawing.viewBox().width(), image.height() / drawing.viewBox().height());
    painter.translate(-drawing.viewBox().topLeft());
    paint(painter, drawing.root(), frame);
    return image;
}

void DrawingPainter::paint(QPainter& painter, const DrawingPart& part, int frame) const {
    const Pose pose = part.poseAt(frame);
    if (!pose.shown || pose.alpha <= 0 || !pose.transform.isInvertible())
        return;
    painter.save();
    painter.setTransform(pose.transform, true);
    if (pose.alpha < 1 || !part.window.isEmpty())
        paintAsLayer(painter, part, frame, pose.alpha);
    else
        paintContent(painter, part, frame);
    painter.restore();
}

void DrawingPainter::paintContent(QPainter& painter, const DrawingPart& part, int frame) const {
    if (part.shapes)
        part.shapes->paint(painter);
    if (part.text) {
        const QString& id = part.text->textId;
        part.text->paint(painter, words && !id.isEmpty() ? words(id) : part.text->text, fontFamilies);
    }
    if (!part.clipName.isEmpty() && clips) {
        const Drawing& clip = clips(part.clipName);
        // A clip starts over when it runs out: with 10 frames, frame 10 stays 10, and frame 11
        // becomes (11 - 1) % 10 + 1 = 1.
        paint(painter, clip.root(), (frame - 1) % clip.timeline().frames + 1);
    }
    for (const DrawingPart& child : part.children)
        paint(painter, child, frame);
}

// A layer lets a part fade as one piece, and gives its window a smooth edge.
void DrawingPainter::paintAsLayer(QPainter& painter, const DrawingPart& part, int frame, double alpha) const {
    const QRect device(0, 0, painter.device()->width(), painter.device()->height());
    // The layer takes only the device pixels that the part can reach, rounded outwards.
    const QRect area = painter.transform().mapRect(contentBounds(part, frame)).toAlignedRect() & device;
    if (area.isEmpty())
        return;
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter inner(&layer);
        // The same transform as on the device, moved so that the corner of the area falls on the
        // layer's first pixel. The layer thus has the full resolution and is later drawn without
        // scaling.
        inner.setTransform(painter.transform() * QTransform::fromTranslate(-area.x(), -area.y()));
        paintContent(inner, part, frame);
        if (!part.window.isEmpty()) {
            // A path is filled odd-even by default, so the added rectangle becomes a frame with a
            // hole in the shape of the window. Erasing that frame leaves what lies in the hole,
            // and the margin of 2 pixels keeps the rectangle's own edge clear of the smoothed one.
            QPainterPath outside = inner.transform().map(part.window);
            outside.addRect(outside.boundingRect().adjusted(-2, -2, 2, 2));
            inner.resetTransform();
            inner.setRenderHint(QPainter::Antialiasing);
            inner.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            inner.fillPath(outside, Qt::black);
        }
    }
    // The layer is already in device pixels. The transform and the opacity changed here come back
    // with the restore() in paint().
    painter.resetTransform();
    painter.setOpacity(painter.opacity() * alpha);
    painter.drawImage(area.topLeft(), layer);
}

// Works in the part's own coordinates, so a child's bounds pass through its pose at this frame
// before they are joined. A clip counts with its view box.
QRectF DrawingPainter::contentBounds(const DrawingPart& part, int frame) const {
    if (!part.window.isEmpty())
        return part.window.boundingRect();
    QRectF bounds;
    if (part.shapes)
        bounds = part.shapes->bounds();
    if (part.text)
        bounds = part.text->inkBounds();
    if (!part.clipName.isEmpty() && clips)
        bounds = clips(part.clipName).viewBox();
    for (const DrawingPart& child : part.children)
        bounds |= child.poseAt(frame).transform.mapRect(contentBounds(child, frame));
    return bounds;
}

} // namespace dorplet
