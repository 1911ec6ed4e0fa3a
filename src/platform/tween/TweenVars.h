#pragma once

#include "platform/core/Trackable.h"

#include <optional>

namespace dorplet {

class DisplayObject;

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, ExpoInOut, BackIn, BackOut, ElasticOut };

/// How far a move has come when `progress` (0 to 1) of its time has passed.
double eased(Ease ease, double progress);

/// A plain number, or with `by` a distance from the value that the property has when the tween starts.
struct TweenValue {
    TweenValue(double value, bool relative = false) : amount(value), isRelative(relative) {}

    double resolve(double current) const { return isRelative ? current + amount : amount; }

    double amount;
    bool isRelative;
};

inline TweenValue by(double distance) {
    return {distance, true};
}

/// A number of a display object that can be tweened. Two properties are the same when they have the same `get`.
struct TweenProperty {
    double (*get)(const DisplayObject&);
    void (*set)(DisplayObject&, double);
};

/// What a tween changes, and how. Times are seconds.
struct TweenVars {
    struct Custom {
        TweenProperty property;
        TweenValue value;
    };

    std::optional<TweenValue> x{};
    std::optional<TweenValue> y{};
    std::optional<TweenValue> pivotX{};
    std::optional<TweenValue> pivotY{};
    /// Both axes.
    std::optional<TweenValue> scale{};
    std::optional<TweenValue> scaleX{};
    std::optional<TweenValue> scaleY{};
    /// In the object's own unit: radians on the GPU layer, degrees on the classic layer.
    std::optional<TweenValue> rotation{};
    std::optional<TweenValue> alpha{};
    /// Alpha that also hides the object at 0 and shows it above 0.
    std::optional<TweenValue> autoAlpha{};
    std::optional<Custom> custom{};

    double delay = 0;
    /// Further runs after the first, each from the start values again.
    int repeat = 0;
    Ease ease = Ease::QuadOut;
    /// Not called when the tween is killed, loses all its properties to newer tweens or outlives its object.
    Callback onComplete{};
};

} // namespace dorplet
