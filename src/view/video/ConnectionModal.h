#pragma once

#include "framework/view/NativeSprite.h"

namespace dorplet {

class TextAssets;
class TimelineClip;

/// Asks whether a video may use the mobile connection, or says that there is none. It is centred on its origin, and
/// transparent until it is shown and again once it is answered.
class ConnectionModal final : public NativeSprite {
public:
    explicit ConnectionModal(const TextAssets& txt);

    void show3G();
    void showNoConnection();
    void hide3G() { setAlpha(0); }
    void hideNoConnection() { setAlpha(0); }
    bool isOpen() const { return alpha() > 0; }

    TypedSignal<> signal_yes;
    TypedSignal<> signal_no;
    TypedSignal<> signal_ok;

private:
    void answerWith(const QString& button, TypedSignal<>& answer);
    void setText(const QString& field, const QString& font, const QString& textId);

    const TextAssets& _txt;
    TimelineClip& _clip;
};

} // namespace dorplet
