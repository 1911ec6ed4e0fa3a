/*
 * Keeps a wish that goes out to the decoder and a state that comes back, and turns the difference
 * between two successive states into signals. Commands change `_wish` and send it. The decoder's
 * callback leads to `update`, which takes the new state and has `announceChanges` compare it with
 * the old one. `frame` is dispatched straight from `update`, while the other signals are put off
 * with `callLater`.
 */
#include "platform/media/VideoStream.h"

#include "platform/media/SoundOutput.h"
#include "platform/runtime/HttpRequest.h"

namespace dorplet {

namespace {

bool isPlayable(const VideoDecoder::State& state) {
    return state.isLoaded && state.error.isEmpty();
}

} // namespace

VideoStream::VideoStream(const QString& url) {
    // Redirects need no check of ours: the decoder's HTTP client follows none to another scheme.
    if (!isWebAddress(QUrl(url))) {
        announce(failed, QString("The video has no http or https address."));
        return;
    }
    SoundOutput& sound = SoundOutput::current();
    sound.transformChanged.add(this, &VideoStream::followVolume);
    // Runs before the decoder exists, so it only fills in the volume that the constructor below
    // passes on with `_wish`.
    followVolume();
    _decoder.emplace(QUrl(url), sound.isAudible(), _wish, guarded(this, &VideoStream::update));
}

void VideoStream::seek(double seconds) {
    if (!isPlayable(_state) || _state.duration == 0)
        return;
    // The target is stored in `_state` at once, so `time` gives it before the decoder has
    // answered. With a duration of 60, a seek to 75 goes to 60.
    _state.time = _wish.seekTime = std::clamp(seconds, 0.0, _state.duration);
    ++_wish.seeks;
    sendWish();
}

std::optional<double> VideoStream::time() const {
    return _state.isLoaded ? std::optional(_state.time) : std::nullopt;
}

void VideoStream::setPlays(bool plays) {
    if (std::exchange(_wish.plays, plays) == plays)
        return;
    sendWish();
    if (isPlayable(_state))
        announce(status, plays ? Status::Resumed : Status::Paused);
}

void VideoStream::followVolume() {
    _wish.volume = SoundOutput::current().transform().volume;
    sendWish();
}

void VideoStream::sendWish() {
    if (_decoder)
        _decoder->setWish(_wish);
}

void VideoStream::update() {
    VideoDecoder::State next = _decoder->takeState();
    const QImage image = std::exchange(next.frame, {});
    // The state is taken even after a failure, as `onChange` does not come again until then, but
    // nothing more is announced.
    if (!_state.error.isEmpty())
        return;
    // This state was made before the latest seek, say with 1 seek counted where 2 were wished. Its
    // time and end are out of date, so the known ones stay.
    if (next.seeks != _wish.seeks) {
        next.time = _state.time;
        next.hasEnded = _state.hasEnded;
    }
    announceChanges(std::exchange(_state, next), next);
    // Comes last because a listener may destroy the stream.
    if (!image.isNull())
        frame.dispatch(image);
}

void VideoStream::announceChanges(const VideoDecoder::State& from, const VideoDecoder::State& to) {
    if (!to.error.isEmpty()) {
        announce(failed, to.error);
        if (from.isLoaded) {
            announce(status, Status::Paused);
            announce(status, Status::Stopped);
        }
        // `_state` already holds the failed state. Keeping the old flag lets `time` still answer
        // after a failure on the way.
        _state.isLoaded = from.isLoaded;
        return;
    }

    if (to.duration != from.duration)
        announce(metadata, to.duration);
    if (!to.isLoaded)
        return;
    if (!from.isLoaded || (from.hasEnded && !to.hasEnded)) {
        announce(status, Status::Started);
        if (!_wish.plays)
            announce(status, Status::Paused);
    }
    // Starving before the load counts as not starving: a video that loads starved announces
    // `BufferEmpty` after `Started`, and one that loads with data announces no `BufferFull`.
    if (to.isStarved != (from.isLoaded && from.isStarved))
        announce(status, to.isStarved ? Status::BufferEmpty : Status::BufferFull);
    if (to.hasEnded && !from.hasEnded)
        announce(status, Status::Stopped);
}

// The value is captured by copy, since the caller's reference may be to a temporary.
template <class Value>
void VideoStream::announce(TypedSignal<Value>& signal, const Value& value) {
    callLater(this, [&signal, value] { signal.dispatch(value); });
}

} // namespace dorplet
