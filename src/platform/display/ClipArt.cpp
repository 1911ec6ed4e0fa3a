/*
 * Builds vector art for a drawing's parts on first request and shares it afterwards. Each piece
 * pairs its bounds with a function that paints it.
 */
#include "platform/display/ClipArt.h"

#include "platform/display/drawing/DrawingPainter.h"

namespace dorplet {
namespace {

VectorArt artOf(const DrawingPart& part) {
    // Shapes win over text, and the window serves only a part with neither. The lambdas capture
    // what they paint, so they do not refer back to the part.
    if (part.shapes)
        return {part.shapes->bounds(), [shapes = part.shapes](QPainter& painter) { shapes->paint(painter); }};
    if (part.text) {
        return {part.text->inkBounds(), [text = *part.text](QPainter& painter) {
                    text.paint(painter, text.text, DrawingPainter().fontFamilies);
                }};
    }
    return {part.window.boundingRect(), [window = part.window](QPainter& painter) {
                painter.setRenderHint(QPainter::Antialiasing);
                painter.fillPath(window, Qt::black);
            }};
}

} // namespace

std::shared_ptr<const VectorArt> ClipArt::of(const DrawingPart& part) {
    // Parts are told apart by address, so equal parts at different addresses get separate art.
    std::shared_ptr<const VectorArt>& art = _parts[&part];
    if (!art)
        art = std::make_shared<VectorArt>(artOf(part));
    return art;
}

} // namespace dorplet
