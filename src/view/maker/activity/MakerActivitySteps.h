#pragma once

#include "platform/display/GpuSprite.h"
#include "platform/tween/TweenEngine.h"

namespace dorplet {

class AudioGroup;
class GpuJuggler;
class MakerActivityLastStep;
class MakerActivityStep;
class MakerActivityStepNavigator;
class ScrollPane;
class SoundAssets;
class TextureAssets;

/// The pager: an activity's pages side by side, turned by swipes or by the arrows under them. A second after the last
/// page has settled, a voice cheers.
class MakerActivitySteps final : public GpuSprite {
public:
    MakerActivitySteps(TextureAssets& gfx, SoundAssets& snd, double width, double height, GpuJuggler& jug);

    /// The pages added since `clear`, without the last page.
    const std::vector<std::shared_ptr<MakerActivityStep>>& steps() const { return _steps; }
    void addItem(std::shared_ptr<MakerActivityStep> step);
    MakerActivityLastStep& addItemLastStep();
    void removeItem(MakerActivityStep& step);
    /// Takes the last page out and forgets the others, which must have been removed.
    void clear();

    int current_page_index() const;
    void setCurrentPageIndex(int page);

    /// Wipes the arrows in, after a second.
    void showNavigator();
    void show();
    void hide();
    /// Silences the cheer, also one that is still to come.
    void stopAudio();

    /// After every scroll: the index of the step shown, which is the page's less one.
    TypedSignal<int> signal_step_change;

private:
    bool isOnLastPage() const;
    void settle();
    void cheer();

    AudioGroup& _voice;
    ScrollPane& _pane;
    MakerActivityStepNavigator& _navigator;
    std::vector<std::shared_ptr<MakerActivityStep>> _steps;
    std::shared_ptr<MakerActivityLastStep> _lastStep;
    TweenHandle _pendingCheer;
};

} // namespace dorplet
