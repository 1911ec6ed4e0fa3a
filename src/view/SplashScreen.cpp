/*
 * Builds the splash's logos and centred credit text, and fades the whole sprite in and out by its
 * alpha.
 */
#include "view/SplashScreen.h"

#include "model/ids/FntId.h"
#include "model/ids/LocId.h"
#include "platform/display/ClassicTextField.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/TimelineClip.h"
#include "platform/tween/TweenEngine.h"

namespace dorplet {

void SplashScreen::init() {
    add(ClipLibrary::current().make("SplashLogosFC")).setPosition(-15, -300);

    auto& credit = emplace<ClassicTextField>(
        0, 0, TextFormat{.font = FntId::DORPLET, .size = 97, .color = 0xFFFFFF, .align = HAlign::Center});
    credit.setPosition(0, -30);
    credit.setAutoSize(ClassicTextField::AutoSize::Center);
    credit.setHtmlText(_txt.easyHtml(LocId::SPLASH_01));
}

void SplashScreen::intro() {
    // Having children marks the content as built: after init() it is kept, and after dispose() it
    // is made anew instead of fading in an empty sprite.
    if (numChildren() == 0)
        init();
    TweenEngine::to(*this, 2.5, {.alpha = 1});
}

void SplashScreen::outro(Callback onComplete) {
    TweenEngine::to(*this, 1, {.alpha = 0, .onComplete = std::move(onComplete)});
}

} // namespace dorplet
