/*
 * Advances registered clips from one repeating timer and sends each clip its frame events. Every
 * change to the started flag or the clip list is followed by `updateTimer`, except the clearing in
 * `dispose`, which has already stopped the timer. `init` must set the interval before the timer
 * starts.
 */
#include "framework/view/NativeJuggler.h"

namespace dorplet {

void NativeJuggler::start() {
    _isStarted = true;
    updateTimer();
}

void NativeJuggler::stop() {
    _isStarted = false;
    updateTimer();
}

void NativeJuggler::add(TimelineClip& movie, bool loop) {
    if (std::ranges::any_of(_movies, [&](const Entry& entry) { return entry.movie.get() == &movie; }))
        return;
    // The entry shares ownership, so a clip stays alive while registered. It must already be owned
    // by a shared pointer, or `shared_from_this` throws.
    _movies.push_back({std::static_pointer_cast<TimelineClip>(movie.shared_from_this()), loop});
    movie.stop();
    updateTimer();
}

void NativeJuggler::remove(const TimelineClip& movie) {
    std::erase_if(_movies, [&](const Entry& entry) { return entry.movie.get() == &movie; });
    updateTimer();
}

void NativeJuggler::dispose() {
    stop();
    _movies.clear();
}

void NativeJuggler::dispatchNJE(TimelineClip& movie, const QString& type) {
    movie.dispatchEvent(NativeJugglerEvent(type, movie));
}

void NativeJuggler::updateTimer() {
    // A running timer is left alone, so adding a clip doesn't restart the current interval.
    if (!_isStarted || _movies.empty())
        _timer.stop();
    else if (!isRunning())
        _timer.repeat(_interval, [this] { tick(); });
}

void NativeJuggler::tick() {
    // By index, and on a copy of the entry: handlers add and remove clips.
    for (std::size_t index = 0; index < _movies.size(); ++index) {
        const auto [movie, loops] = _movies[index];
        // A looping clip of three frames shows 2, 3, 1, with LAST_FRAME on 3 and FIRST_FRAME on 1.
        if (loops && movie->currentFrame() == movie->totalFrames())
            movie->gotoAndStop(1);
        else
            movie->nextFrame();

        dispatchNJE(*movie, NativeJugglerEvent::ENTER_FRAME);
        if (movie->currentFrame() == 1)
            dispatchNJE(*movie, NativeJugglerEvent::FIRST_FRAME);
        else if (movie->currentFrame() == movie->totalFrames())
            dispatchNJE(*movie, NativeJugglerEvent::LAST_FRAME);
    }
    onTick.dispatch();
}

} // namespace dorplet
