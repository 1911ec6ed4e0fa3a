#pragma once

#include "platform/display/drawing/SourceFile.h"

#include <QEasingCurve>
#include <QPointF>
#include <QTransform>
#include <map>
#include <optional>

namespace dorplet {

/// Where and how a part of a drawing stands in one frame.
struct Pose {
    QTransform transform;
    double alpha = 1;
    bool shown = true;

    bool operator==(const Pose&) const = default;
};

/// The keys of one `part` block of a key frame file.
struct Track {
    enum class Property { X, Y, Rotate, ScaleX, ScaleY, Alpha, Show };

    struct Key {
        double value = 0;
        /// How the move arrives at this key; without a curve it jumps.
        std::optional<QEasingCurve> ease;
    };

    QStringList partNames;
    QPointF pivot;
    /// The keys repeat after this many frames; 0 plays them once.
    int loop = 0;
    std::map<Property, std::map<double, Key>> keys;
    SourceLine line;

    /// Adds this track's movement at a frame, counted from 1, to a pose.
    Pose applied(Pose pose, int frame) const;
};

} // namespace dorplet
