#pragma once

#include "framework/assets/SoundAssets.h"
#include "framework/assets/TextAssets.h"
#include "platform/display/ClassicTextField.h"
#include "platform/display/GpuDisplay.h"
#include "platform/display/TimelineClip.h"
#include "platform/tween/TweenEngine.h"

namespace dorplet {

/// The panel over the main screen that shows the catalogue download, or why it failed. The sprite itself stays empty:
/// the panel goes straight onto the classic overlay.
class FirstTimeDownload final : public ClassicSprite {
public:
    FirstTimeDownload(SoundAssets& snd, TextAssets& txt, GpuDisplay& gpu);

    /// `position` is the top-left corner of the visible area.
    void init(QPointF position);
    /// Nothing on the GPU layer takes touches from `show` to `hide`.
    void show();
    void hide();

    void updateLoaderProgress(double progress);
    void updateFileProgress(double progress);
    /// Shows the message, which is markup, with a retry button.
    void updateOnFailure(const QString& message);
    void hideFailurePopup();

    TypedSignal<> signal_retry;

private:
    void showFailure(bool failed);
    void retryClicked();

    AudioGroup& _voice;
    TextAssets& _txt;
    GpuDisplay& _gpu;
    std::shared_ptr<TimelineClip> _panel;
    ClassicTextField& _phase;
    TimelineClip& _popup;
    ClassicTextField& _error;
    /// A download moves them once for each image.
    DisplayObject& _loaderBar;
    DisplayObject& _fileBar;
    double _offset = 0;
    bool _isFinalizing = false;
    TweenHandle _spokenLine;
};

} // namespace dorplet
