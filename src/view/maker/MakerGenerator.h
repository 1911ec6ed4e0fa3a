#pragma once

#include "view/maker/GeneratorScreen.h"
#include "view/maker/OverlayClip.h"
#include "view/maker/PullChain.h"

namespace dorplet {

/// The make screen: a machine of clock, cogs, chain and drum that churns for three seconds when Make is pressed.
class MakerGenerator final : public GeneratorScreen {
public:
    MakerGenerator(TextureAssets& gfx, SoundAssets& snd, GpuJuggler& jug, NativeJuggler& nativeJuggler,
                   NativeOverlay& nativeOverlay);

    void init(const QRectF& resolutionRectangle) override;
    /// Also wakes the screen.
    void intro() override;
    /// Makes the screen take touches, and Back answer until the next press of Make.
    void wake();
    void stopCogAnimation() { _native_animation_cog_chain.stop(); }

    /// The churning has run its time. It does not when Make is pressed again or the screen is left before that.
    TypedSignal<> onMakeClick;
    TypedSignal<> onBackClick;

private:
    void presenceChanged() override;

    void buildButtons();
    void buildMachine();
    void buildDrum();
    void buildPlaythings();

    void make();
    void goBack();
    void stopShow();
    void playCogs();
    void pullChain();
    void turnDrum(double seconds);
    void spinClock();
    void turnClock();

    OverlayClip _native_animation_cog_chain;
    MButton* _backBtn = nullptr;
    GpuImage* _clock_dial = nullptr;
    GpuImage* _cogs = nullptr;
    GpuSprite* _toys = nullptr;
    PullChain* _chain = nullptr;
    Timer _cog_interval;
    Timer _introEnd;
    TweenHandle _churning;
};

} // namespace dorplet
