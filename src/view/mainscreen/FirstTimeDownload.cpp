/*
 * Drives a panel with two progress bars, a phase text and a failure popup, all children of one
 * clip that is put on the overlay by show and taken off after the fade in hide. init must run
 * first, as it lays out the children and hides the panel. A failure swaps the progress parts for
 * the popup, and its button raises signal_retry and brings the progress parts back.
 */
#include "view/mainscreen/FirstTimeDownload.h"

#include "app/Settings.h"
#include "framework/utils/TFUtil.h"
#include "model/ids/FntId.h"
#include "model/ids/LocId.h"
#include "model/ids/SndId.h"
#include "platform/display/ClipLibrary.h"

namespace dorplet {

namespace {
constexpr int POPUP_FRAME_WITH_ONE_BUTTON = 2;
constexpr double POPUP_Y = 10;
constexpr QRgb INK = 0x3B2354;
} // namespace

// The references after the panel are looked up in it or added to it, so the header must declare
// the panel before them. The message field is added after the popup and therefore lies above it.
FirstTimeDownload::FirstTimeDownload(SoundAssets& snd, TextAssets& txt, GpuDisplay& gpu)
    : _voice(snd.getGroup(SndId::VOICE)), _txt(txt), _gpu(gpu), _panel(ClipLibrary::current().make("MC_downloading")),
      _phase(_panel->textField()), _popup(_panel->add(ClipLibrary::current().make("SPR_modal_connection"))),
      _error(_panel->emplace<ClassicTextField>()), _loaderBar(_panel->child("progress/bar")),
      _fileBar(_panel->child("progress/bar2")) {}

void FirstTimeDownload::init(QPointF position) {
    _offset = position.x();
    _panel->setAlpha(0);
    _panel->setVisible(false);

    _popup.gotoAndStop(POPUP_FRAME_WITH_ONE_BUTTON);
    // The panel stands left of the middle by the offset; what is on it goes back to the middle.
    _panel->child("card").setX(_offset);
    // With a panel 1000 wide and an offset of 40, show puts the panel at 460, and 460 + 40 brings
    // the popup back to 500.
    _popup.setPosition(_offset, POPUP_Y);
    TFUtil::embedFont(_popup.textField("btn_ok/tf"), FntId::DORPLET);
    // The button asks to try again, not to agree.
    _popup.child("btn_ok/tick").setVisible(false);
    _popup.child("btn_ok/again").setVisible(true);

    // Measured in the panel's coordinates, where the message field lives, and only after the popup
    // has its place; measured earlier, the message would miss the popup.
    const QRectF room = _popup.textField().boundsIn(_panel.get());
    _error.setDefaultTextFormat({.font = FntId::DORPLET, .size = 66, .color = INK, .align = HAlign::Center});
    _error.setWordWrap(true);
    _error.setAutoScale(true);
    _error.setVAlign(VAlign::Center);
    _error.setSize(room.size());
    _error.setPosition(room.topLeft());
    _error.setTouchable(false);

    TFUtil::embedFont(_phase, FntId::DORPLET);
    _phase.setText(_txt.text(LocId::UPDATE_LOADING));
    _fileBar.setScaleX(0);
}

void FirstTimeDownload::show() {
    hideFailurePopup();
    updateLoaderProgress(0);
    _panel->setPosition(_panel->width() * 0.5 - _offset, _panel->height() * 0.5);
    _gpu.classicOverlay().addChild(_panel);
    // The panel is on the classic overlay and not on this stage, so its retry button is not
    // switched off with it.
    _gpu.stage().setTouchable(false);
    _panel->play();
    TweenEngine::to(*_panel, Settings::DURATION_FADE, {.autoAlpha = 1});
    _spokenLine = TweenEngine::delayedCall(1, this, [this] { _voice.play(SndId::JUST_A_MINUTE); });
}

void FirstTimeDownload::hide() {
    const auto takeAway = [this] {
        _panel->stop();
        _panel->removeFromParent();
    };
    // A download that ends within the first second is not followed by the spoken line.
    _spokenLine.kill();
    _gpu.stage().setTouchable(true);
    TweenEngine::to(*_panel, Settings::DURATION_FADE, {.autoAlpha = 0, .onComplete = guarded(this, takeAway)});
}

void FirstTimeDownload::updateLoaderProgress(double progress) {
    // The progress is used as a scale, so 0.25 fills a quarter of the bar.
    _loaderBar.setScaleX(progress);
}

void FirstTimeDownload::updateFileProgress(double progress) {
    // Only the first file progress changes the phase text; later calls just move the bar.
    if (!std::exchange(_isFinalizing, true))
        _phase.setText(_txt.text(LocId::UPDATE_FINISHING));
    _fileBar.setScaleX(progress);
}

void FirstTimeDownload::updateOnFailure(const QString& message) {
    showFailure(true);
    _error.setHtmlText(message);
    _popup.textField("btn_ok/tf").setText(_txt.text(LocId::BTN_RETRY));
    _popup.child("btn_ok").click.add(this, &FirstTimeDownload::retryClicked);
}

void FirstTimeDownload::hideFailurePopup() {
    // showFailure hides the popup by its alpha alone, so the button's listener is taken off as
    // well.
    _popup.child("btn_ok").click.remove(this);
    _error.setText({});
    showFailure(false);
}

// The progress parts and the failure parts share the panel, so exactly one of the two sets is
// opaque at a time.
void FirstTimeDownload::showFailure(bool failed) {
    _panel->child("progress").setAlpha(failed ? 0 : 1);
    _phase.setAlpha(failed ? 0 : 1);
    _popup.setAlpha(failed ? 1 : 0);
    _error.setAlpha(failed ? 1 : 0);
}

void FirstTimeDownload::retryClicked() {
    signal_retry.dispatch();
    hideFailurePopup();
}

} // namespace dorplet
