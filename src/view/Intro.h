#pragma once

#include "framework/assets/SoundAssets.h"
#include "framework/view/NativeJuggler.h"
#include "platform/display/GpuDisplay.h"

namespace dorplet {

/// The title animation. It shows nothing on the GPU layer: its clip plays on the classic overlay.
class Intro final : public GpuSprite {
public:
    Intro(SoundAssets& snd, NativeJuggler& nativeJuggler, GpuDisplay& gpu);

    void init();
    void intro();
    void outro(Callback onComplete);

    /// The animation has reached its last frame.
    TypedSignal<> onReqProceed;

private:
    void stopListening();

    AudioGroup& _voice;
    NativeJuggler& _nativeJuggler;
    ClassicOverlay& _overlay;
    std::shared_ptr<TimelineClip> _clip;
    DisplayObject& _logo;
    double _logoX;
};

} // namespace dorplet
