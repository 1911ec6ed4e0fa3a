#pragma once

#include "framework/view/NativeSprite.h"

namespace dorplet {

class TextAssets;
class TimelineClip;

/// Asks whether to keep a photo, and says so once it is kept. Each question takes one answer.
class SaveConfirmation final : public NativeSprite {
public:
    explicit SaveConfirmation(TextAssets& txt);

    void init();
    void show();
    void hide() { setAlpha(0); }
    void showConfirm();
    void showSucess();

    /// True for Save, false for Cancel.
    TypedSignal<bool> signal_save;

private:
    void label(const QString& field, const QString& textId);
    void answer(bool saves);

    TextAssets& _txt;
    TimelineClip* _ui = nullptr;
    bool _isAsking = false;
};

} // namespace dorplet
