#pragma once

#include "platform/core/Trackable.h"

#include <QImage>
#include <QUrl>
#include <optional>

namespace dorplet {

/// Fetches and decodes one video on the media thread. None of its calls waits for that thread: each side leaves its
/// latest word for the other, so neither commands nor frames can pile up. Times are seconds.
class VideoDecoder {
public:
    struct Wish {
        bool plays = true;
        double volume = 1;
        double seekTime = 0;
        /// Counted up for each seek.
        int seeks = 0;
    };

    struct State {
        /// The video has been understood and can play.
        bool isLoaded = false;
        /// It waits for more of the video to arrive.
        bool isStarved = false;
        bool hasEnded = false;
        /// Why it cannot go on; empty while it can.
        QString error;
        /// 0 while unknown.
        double duration = 0;
        double time = 0;
        /// How many seeks the rest takes account of.
        int seeks = 0;
        QImage frame;
    };

    /// Calls `onChange` on the app's thread, also after the decoder is gone.
    VideoDecoder(const QUrl& url, bool withSound, const Wish& wish, Callback onChange);
    ~VideoDecoder();

    void setWish(const Wish& wish);
    /// To be called from `onChange`, which does not come again before that.
    State takeState();

private:
    struct Exchange;
    class Player;

    void wakePlayer();

    std::shared_ptr<Exchange> _exchange;
    Trackable::Watch _clock;
};

} // namespace dorplet
