#pragma once

#include "view/maker/GeneratorScreen.h"
#include "view/maker/Lever.h"
#include "view/maker/Rocket.h"
#include "view/maker/StateButton.h"

namespace dorplet {

/// The how-long screen: a lever and a button for each of the three lengths, a rocket, and scenery that answers taps.
class MakerDuration final : public GeneratorScreen {
public:
    MakerDuration(TextureAssets& gfx, SoundAssets& snd, GpuJuggler& jug) : GeneratorScreen(gfx, snd, jug) {}

    void init(const QRectF& resolutionRectangle) override;
    void intro() override;

    TypedSignal<> onNextClick;
    TypedSignal<> onBackClick;
    /// Carries 0, 1 or 2, from the shortest to the longest.
    TypedSignal<int> onSelectionChanged;

private:
    void presenceChanged() override;

    void buildScenery();
    void buildChoices();
    void addExit(const QString& id, QPointF position, TypedSignal<>& signal);

    void select(int index);
    void launchRocket();
    void silenceRocket();

    std::vector<Lever*> _levers;
    std::vector<StateButton*> _btns;
    Rocket* _spaceship = nullptr;
    Timer _introEnd;
    /// A lever has been released; until then choices are not spoken.
    bool _hasLoaded = false;
    bool _is_outro_in_progress = false;
};

} // namespace dorplet
