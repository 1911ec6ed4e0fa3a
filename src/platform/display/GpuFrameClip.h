#pragma once

#include "platform/display/GpuImage.h"

#include <deque>

namespace dorplet {

/// An image that runs through textures while a `GpuJuggler` advances it. It starts out playing and looping.
class GpuFrameClip : public GpuImage {
public:
    GpuFrameClip(const std::vector<GpuTexture>& frames, double fps);

    void play() { _playing = true; }
    void pause() { _playing = false; }
    /// Pauses and goes back to the first frame.
    void stop();
    bool isPlaying() const { return _playing && !isComplete(); }
    /// Whether the clip does not loop and rests at its end.
    bool isComplete() const { return !_loop && _position >= numFrames(); }

    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }
    int numFrames() const { return static_cast<int>(_frames.size()); }
    /// In seconds.
    double totalTime() const { return numFrames() / _fps; }
    /// Counted from 0.
    int currentFrame() const;
    void setCurrentFrame(int frame);

    void advanceTime(double seconds);

    /// The last frame has had its time; a looping clip reports this on every round.
    TypedSignal<> complete;

private:
    void showCurrentFrame();

    std::deque<TextureUse> _frames;
    double _fps;
    /// In frames.
    double _position = 0;
    bool _playing = true;
    bool _loop = true;
};

} // namespace dorplet
