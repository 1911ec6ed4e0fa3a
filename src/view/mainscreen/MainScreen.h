#pragma once

#include "framework/assets/SoundAssets.h"
#include "framework/view/StateView.h"
#include "platform/tween/TweenTimeline.h"
#include "view/mainscreen/Banner.h"
#include "view/mainscreen/MSButton.h"

namespace dorplet {

/// The home screen: the title banner, a button for all activities and one for the generator.
class MainScreen final : public StateView {
public:
    MainScreen(TextureAssets& gfx, SoundAssets& snd);

    /// `area` is the visible area, centred on the origin; `visibleLeft` its left edge on the stage.
    void init(const QRectF& area, double visibleLeft);
    void setVersion(const QString& label);
    void intro(bool speak = true);
    void outro(Callback onComplete);

    TypedSignal<> onReqSeeAll;
    TypedSignal<> onReqChildFind;

private:
    MSButton& addButton(const QString& textureId, double x);
    void pulse(MSButton& button, Callback onComplete);
    void seeAllTapped(MSButton* button);
    void makeTapped(MSButton* button);

    TextureAssets& _gfx;
    AudioGroup& _fx;
    AudioGroup& _voice;
    QRectF _area;
    Banner* _banner = nullptr;
    double _buttonScale = 1;
    TweenTimeline _entry;
};

} // namespace dorplet
