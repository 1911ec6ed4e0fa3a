/*
 * Keeps a screen's clips at rest until a tap or a looping call puts them on the juggler. A clip
 * that completes without looping goes back to rest by itself. The clips are held by address and
 * must outlive their use here.
 */
#include "view/maker/TappableClips.h"

#include "framework/audio/AudioGroup.h"

namespace dorplet {

void TappableClips::add(GpuFrameClip& clip, const QString& sound) {
    _clips.push_back(&clip);
    stop(clip);
    clip.complete.add(this, [this, &clip] {
        if (!clip.loop())
            stop(clip);
    });
    _taps.emplace_back(clip).gestureRecognized.add(this, [this, &clip, sound] {
        play(clip);
        _fx.play(sound);
    });
}

void TappableClips::play(GpuFrameClip& clip) {
    _jug.add(clip);
    clip.play();
}

void TappableClips::loopAll() {
    for (GpuFrameClip* clip : _clips) {
        clip->setLoop(true);
        play(*clip);
    }
}

double TappableClips::loopInTurn() {
    stopAll();
    double start = 0;
    double end = 0;
    for (GpuFrameClip* clip : _clips) {
        clip->setLoop(true);
        _starts.after(start, [this, clip] { play(*clip); });
        // Clips of 1 and 0.5 seconds start at 0 and 200, end at 1000 and 700, and so give 1000.
        end = std::max(end, start + clip->totalTime() * 1000);
        start += STAGGER;
    }
    return end;
}

void TappableClips::stopAll() {
    // A start still waiting would otherwise set a clip going again after it was stopped.
    _starts.cancelAll();
    for (GpuFrameClip* clip : _clips)
        stop(*clip);
}

void TappableClips::stop(GpuFrameClip& clip) {
    _jug.remove(clip);
    clip.setLoop(false);
    clip.stop();
}

} // namespace dorplet
