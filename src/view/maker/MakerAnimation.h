#pragma once

#include "framework/view/StateView.h"
#include "platform/core/Timer.h"
#include "view/maker/MButton.h"
#include "view/maker/ToyBox.h"

namespace dorplet {

class AudioGroup;
class SoundAssets;

/// The conveyor between the make screen and the activity: a box rides in, is filled with toys and rides on.
class MakerAnimation final : public StateView {
public:
    MakerAnimation(TextureAssets& gfx, SoundAssets& snd, GpuJuggler& jug);

    /// Builds the scene for the visible area, which is centred on the origin. The view must be in its place.
    void init(const QRectF& area);
    /// Starts a run, in place of one that is under way.
    void intro();
    /// Shows or hides a Back button, for a scene that leads nowhere; a run hides it.
    void offerBack(bool offers);

    /// 4.5 s after a run's start, while the box is still closing.
    TypedSignal<> animationComplete;
    TypedSignal<> onBackClick;

private:
    template <class Image>
    Image& place(std::shared_ptr<Image> image, QPointF position);
    void buildBackground();
    void buildBelt();
    void buildForeground();
    void buildBackButton();

    void raisePipe();
    void dropToys();
    void cheer();
    void sendBoxOff();
    void reset();

    TextureAssets& _gfx;
    GpuJuggler& _jug;
    AudioGroup& _fx;
    AudioGroup& _voice;
    QRectF _area;
    GpuFrameClip* _character = nullptr;
    ToyBox* _box = nullptr;
    GpuImage* _pipe = nullptr;
    MButton* _backBtn = nullptr;
    Timer _completion;
};

} // namespace dorplet
