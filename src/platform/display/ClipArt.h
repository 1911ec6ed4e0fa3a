#pragma once

#include "platform/display/VectorArt.h"
#include "platform/display/drawing/Drawing.h"

namespace dorplet {

/// What all clips of one name share: the drawing, and the vector art of its parts.
class ClipArt {
public:
    explicit ClipArt(const QString& path) : _drawing(path) {}

    const Drawing& drawing() const { return _drawing; }
    /// The part's shapes or words, or else the shape of its window.
    std::shared_ptr<const VectorArt> of(const DrawingPart& part);

private:
    Drawing _drawing;
    std::map<const DrawingPart*, std::shared_ptr<const VectorArt>> _parts;
};

} // namespace dorplet
