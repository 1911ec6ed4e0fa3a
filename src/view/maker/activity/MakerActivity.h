#pragma once

#include "framework/view/StateView.h"

namespace dorplet {

class ActivityButton;
class GpuJuggler;
class IActivityStep;
class MakerActivityContent;
class SoundAssets;
class TextAssets;
class TextureAssets;

/// The activity screen: the content panel with a back and a see-all button under it, on a wall that stays where it is
/// when they come and go.
class MakerActivity final : public StateView {
public:
    MakerActivity(TextureAssets& gfx, TextAssets& txt, SoundAssets& snd, GpuJuggler& jug);

    /// `area` is the visible area, centred on the view's origin.
    void init(const QRectF& area);
    void populate(const QString& title, const QString& introCopy, const QString& introThumb,
                  const std::vector<const IActivityStep*>& steps, const QStringList& learning, bool hasVideo);
    void clear();

    /// Undoes whatever the last exit did.
    void intro();
    /// Slides out to the right, or fades.
    void outro(bool slide, Callback complete = {});

    GpuSprite& innerArea() const { return *_innerArea; }
    MakerActivityContent& makerActivityContent() const { return *_content; }

    TypedSignal<ActivityButton*> signal_back;
    TypedSignal<> signal_all_activities;
    TypedSignal<> signal_video;
    /// Carries the index of the step whose picture was tapped.
    TypedSignal<int> signal_step_image_fullscreen;

private:
    void addButtons();

    TextureAssets& _gfx;
    TextAssets& _txt;
    SoundAssets& _snd;
    GpuJuggler& _jug;
    GpuSprite* _innerArea = nullptr;
    MakerActivityContent* _content = nullptr;
};

} // namespace dorplet
