#pragma once

#include "platform/core/TypedSignal.h"
#include "platform/media/VideoDecoder.h"

namespace dorplet {

/// One video, played from an http or https address while it arrives, with its sound at the global volume. It runs on
/// real time whatever the clock, and is closed by destroying it. Times are seconds. A video that waits ten seconds for
/// data in vain has failed.
///
/// No call waits for the network or the decoder, and no signal comes inside a call. A listener may destroy the stream.
class VideoStream : public Trackable {
public:
    enum class Status {
        /// Also when a seek has led back from the end. A video that cannot be played never starts.
        Started,
        /// At the end, or after a failure on the way.
        Stopped,
        Paused,
        Resumed,
        BufferEmpty,
        BufferFull,
    };

    explicit VideoStream(const QString& url);

    /// A pause before the start holds: the stream then starts, and pauses on its first frame.
    void pause() { setPlays(false); }
    void resume() { setPlays(true); }
    /// Does nothing while the duration is unknown.
    void seek(double seconds);

    /// None before the start.
    std::optional<double> time() const;
    /// From the end until a seek has led away from it.
    bool hasEnded() const { return _state.hasEnded; }

    TypedSignal<Status> status;
    /// Carries the duration.
    TypedSignal<double> metadata;
    TypedSignal<QImage> frame;
    TypedSignal<QString> failed;

private:
    void setPlays(bool plays);
    void followVolume();
    void sendWish();
    void update();
    void announceChanges(const VideoDecoder::State& from, const VideoDecoder::State& to);
    template <class Value>
    void announce(TypedSignal<Value>& signal, const Value& value);

    VideoDecoder::Wish _wish;
    VideoDecoder::State _state;
    std::optional<VideoDecoder> _decoder;
};

} // namespace dorplet
