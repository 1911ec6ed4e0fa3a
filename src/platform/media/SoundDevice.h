#pragma once

#include <memory>

class QThread;

namespace dorplet {

class SoundMixer;

/// Feeds a mixer to the system's default loudspeaker, if there is one. It works on a thread of its own, so a slow
/// sound server never holds up a frame and a slow frame never breaks up a sound; in silence it closes the device.
class SoundDevice {
public:
    explicit SoundDevice(SoundMixer& mixer);
    ~SoundDevice();

    /// Tells it that the mixer has something new to play.
    void wake();

private:
    class Feed;

    std::unique_ptr<QThread> _thread;
    std::unique_ptr<Feed> _feed;
};

} // namespace dorplet
