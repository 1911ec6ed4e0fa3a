/*
 * Turns elapsed time into a position counted in frames and shows the texture found there.
 */
#include "platform/display/GpuFrameClip.h"

namespace dorplet {

GpuFrameClip::GpuFrameClip(const std::vector<GpuTexture>& frames, double fps)
    : GpuImage(frames.empty() ? GpuTexture() : frames.front()), _fps(fps) {
    for (const GpuTexture& frame : frames)
        _frames.emplace_back(*this, frame);
    // At least one frame is needed for the clamping and the remainders below.
    if (_frames.empty())
        _frames.emplace_back(*this, texture());
}

void GpuFrameClip::stop() {
    pause();
    setCurrentFrame(0);
}

int GpuFrameClip::currentFrame() const {
    // A finished clip rests at `numFrames()`, one past the last index.
    return std::min(static_cast<int>(_position), numFrames() - 1);
}

void GpuFrameClip::setCurrentFrame(int frame) {
    _position = std::clamp(frame, 0, numFrames() - 1);
    showCurrentFrame();
}

void GpuFrameClip::advanceTime(double seconds) {
    if (!isPlaying())
        return;
    const double length = numFrames();
    // With 4 frames at 10 fps, 0.1 seconds take 3.5 to 4.5, which wraps to 0.5 or rests at 4.
    _position = std::fmod(_position, length) + seconds * _fps;
    const bool ended = _position >= length;
    if (ended)
        _position = _loop ? std::fmod(_position, length) : length;
    showCurrentFrame();
    // Dispatched last, so listeners find the new frame in place.
    if (ended)
        complete.dispatch();
}

void GpuFrameClip::showCurrentFrame() {
    setTexture(_frames[currentFrame()].texture());
}

} // namespace dorplet
