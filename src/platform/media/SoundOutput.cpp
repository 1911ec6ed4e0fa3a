/*
 * Holds each playing channel in a list, so it plays on without its caller, and joins the channels
 * to one mixer and, on the real clock, a device. An ending channel removes itself through
 * `release`, which is why the emptying loops take the last one until none is left.
 */
#include "platform/media/SoundOutput.h"

#include "platform/core/RealScheduler.h"
#include "platform/media/SoundDevice.h"

#include <algorithm>

namespace dorplet {

SoundOutput::SoundOutput() {
    if (dynamic_cast<RealScheduler*>(&Scheduler::current()))
        _device = std::make_unique<SoundDevice>(_mixer);
}

SoundOutput::~SoundOutput() {
    // Not `stopAll`: the clock is on its way out, and cannot be asked for positions.
    while (!_playing.empty())
        _playing.back()->leave();
}

std::shared_ptr<SoundChannel> SoundOutput::play(const Sound& sound, double position, const SoundTransform& transform) {
    _playing.push_back(std::make_shared<SoundChannel>(*this, sound, position, transform));
    if (_device)
        _device->wake();
    return _playing.back();
}

void SoundOutput::stopAll() {
    while (!_playing.empty())
        _playing.back()->stop();
}

void SoundOutput::setTransform(const SoundTransform& transform) {
    _transform = transform;
    // Each channel reads the output's transform again, so the new one has to be stored first.
    for (const auto& channel : _playing)
        channel->applyGain();
    transformChanged.dispatch();
}

std::shared_ptr<SoundChannel> SoundOutput::release(const SoundChannel& channel) {
    const auto found = std::ranges::find(_playing, &channel, &std::shared_ptr<SoundChannel>::get);
    // Moved out before the erase, so that the channel is not destroyed inside its own `leave`.
    auto released = std::move(*found);
    _playing.erase(found);
    return released;
}

} // namespace dorplet
