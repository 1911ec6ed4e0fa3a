#pragma once

#include "view/maker/AnimatedButton.h"
#include "view/maker/GeneratorScreen.h"
#include "view/maker/OverlayClip.h"

namespace dorplet {

/// The where screen: indoors or outdoors, a television that shows the choice, and scenery that answers taps.
class MakerLocation final : public GeneratorScreen {
public:
    MakerLocation(TextureAssets& gfx, SoundAssets& snd, GpuJuggler& jug, NativeJuggler& nativeJuggler,
                  NativeOverlay& nativeOverlay);

    void init(const QRectF& area) override;
    void intro() override;

    /// Ends the mud splat, the cuckoo and the barber pole at once.
    void stopAllAnimations();
    /// Cancels what the intro still has to do.
    void stopTimeouts();

    TypedSignal<> onNextClick;
    /// Carries an `ActivityLocation`.
    TypedSignal<QString> onSelectionChanged;

private:
    void presenceChanged() override;

    void buildChoices();
    void buildScenery();
    void buildTelevision();

    void select(int index);
    void showNextLamp();
    void playMudSplat();
    void playCuckoo();
    void playBarberPole();
    void stopAnimations();
    void stopAnimationsOutro();

    std::vector<AnimatedButton*> _btns;
    GpuImage* _gutter_pipe = nullptr;
    GpuImage* _window = nullptr;
    GpuImage* _twisty = nullptr;
    GpuImage* _locationAnimation = nullptr;
    std::vector<GpuImage*> _leds;
    int _index_led = 0;

    // From the top down: the mud and the cuckoo fly in front of the television.
    OverlayClip _native_animation_mudsplat;
    OverlayClip _native_animation_cuckoo;
    OverlayClip _native_animation_twisty;
    OverlayClip _native_animation_location;

    Timer _tv_timeout;
    Timer _introEnd;
    /// The child has tapped a choice; the one made for them at the start is neither spoken nor shown changing.
    bool _hasLoaded = false;
    bool _is_outro_in_progress = false;
};

} // namespace dorplet
