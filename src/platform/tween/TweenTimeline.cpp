/*
 * Keeps tweens with their start offsets and passes them to the runner on each play. It shares
 * ownership of them, so their recorded start values last from one run to the next.
 */
#include "platform/tween/TweenTimeline.h"

#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <ranges>

namespace dorplet {

TweenTimeline& TweenTimeline::to(DisplayObject& target, double duration, TweenVars vars) {
    add(target, duration, std::move(vars));
    return *this;
}

TweenTimeline& TweenTimeline::from(DisplayObject& target, double duration, TweenVars vars) {
    add(target, duration, std::move(vars)).reverse();
    return *this;
}

TweenTimeline& TweenTimeline::then() {
    _groupStart = _length;
    return *this;
}

void TweenTimeline::play() {
    stop();
    // Last first, so that a property moved twice is left at its earliest value.
    for (const Entry& entry : std::views::reverse(_entries))
        entry.tween->rewind();
    for (const Entry& entry : _entries)
        TweenRunner::current().run(entry.tween, entry.offset);
}

void TweenTimeline::stop() {
    for (const Entry& entry : _entries)
        entry.tween->kill();
}

Tween& TweenTimeline::add(DisplayObject& target, double duration, TweenVars vars) {
    // After a first group of 0.5 seconds and then(), a delay of 0.2 gives offset 0.7; with
    // duration 1 the length grows to 1.7.
    const double offset = _groupStart + vars.delay;
    const auto tween = std::make_shared<Tween>(target, duration, std::move(vars));
    _length = std::max(_length, offset + tween->length());
    // Equal offsets keep the order in which they were added, because upper_bound inserts behind
    // them.
    _entries.insert(std::ranges::upper_bound(_entries, offset, {}, &Entry::offset), {offset, tween});
    return *tween;
}

} // namespace dorplet
