#pragma once

#include "framework/view/StateView.h"
#include "platform/display/TapRecognizer.h"

namespace dorplet {

class TextAssets;
class TextureAssets;

/// One entry of the menu: an icon beside a tinted key with a label. Its origin is at the middle of its left end.
class MenuButton final : public StateView {
public:
    MenuButton(TextureAssets& gfx, TextAssets& txt, const QString& iconId, const QString& bgId, const QString& labelId,
               QRgb labelColour, QRgb tint);

    TypedSignal<MenuButton*> onClick;

private:
    TapRecognizer _tap{*this};
};

} // namespace dorplet
