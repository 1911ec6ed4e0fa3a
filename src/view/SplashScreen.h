#pragma once

#include "framework/assets/TextAssets.h"
#include "framework/view/NativeSprite.h"

namespace dorplet {

/// The logos and the credit line.
class SplashScreen final : public NativeSprite {
public:
    explicit SplashScreen(TextAssets& txt) : _txt(txt) { setAlpha(0); }

    void init();
    /// Builds the content again if it was disposed of.
    void intro();
    void outro(Callback onComplete);
    void dispose() { removeChildren(); }

private:
    TextAssets& _txt;
};

} // namespace dorplet
