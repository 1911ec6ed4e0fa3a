#pragma once

#include "platform/display/drawing/Shapes.h"
#include "platform/display/drawing/TextBox.h"
#include "platform/display/drawing/Track.h"

#include <QPainterPath>

namespace dorplet {

/// A node of a drawing. It shows shapes, a text or a nested clip, or it groups other parts.
struct DrawingPart {
    /// Empty for a part that only holds others in place.
    QString name;
    Pose asDrawn;
    std::vector<Track> tracks;
    /// What the part is cut to, in its own coordinates; empty for no cut.
    QPainterPath window;

    std::shared_ptr<const Shapes> shapes;
    std::optional<TextBox> text;
    QString clipName;
    std::vector<DrawingPart> children;

    /// Splits an SVG element at everything that is named, cut, lettered or nested.
    static DrawingPart from(const SvgElement& root);

    Pose poseAt(int frame) const;
};

} // namespace dorplet
