/*
 * Runs the save popup as one clip with two frames, the question and the success message. init must
 * build the clip before anything is shown; show then makes the sprite opaque and arms the
 * question, and the first tap on either button goes out through signal_save.
 */
#include "view/camera/SaveConfirmation.h"

#include "framework/assets/TextAssets.h"
#include "framework/utils/TFUtil.h"
#include "model/ids/FntId.h"
#include "model/ids/LocId.h"
#include "platform/display/TimelineClip.h"

namespace dorplet {

namespace {

constexpr int FRAME_CONFIRM = 1;
constexpr int FRAME_SUCCESS = 2;

} // namespace

SaveConfirmation::SaveConfirmation(TextAssets& txt) : _txt(txt) {
    setAlpha(0);
}

void SaveConfirmation::init() {
    _ui = &emplace<TimelineClip>("SPR_modal_yes_no");
    _ui->stop();
    label("btn_yes/tf", LocId::BTN_SAVE);
    label("btn_no/tf", LocId::BTN_CANCEL);
    _ui->child("btn_yes").click.add(this, [this] { answer(true); });
    _ui->child("btn_no").click.add(this, [this] { answer(false); });
}

void SaveConfirmation::show() {
    setAlpha(1);
    showConfirm();
}

void SaveConfirmation::showConfirm() {
    _ui->gotoAndStop(FRAME_CONFIRM);
    _isAsking = true;
}

void SaveConfirmation::showSucess() {
    _ui->gotoAndStop(FRAME_SUCCESS);
    // Set after the jump, so that the field is looked up on the success frame.
    label("saved/tf", LocId::MSG_PHOTO_SAVED);
}

void SaveConfirmation::label(const QString& field, const QString& textId) {
    TFUtil::embedFont(_ui->textField(field), FntId::SASSOON_SANS_STD);
    _ui->textField(field).setText(_txt.text(textId));
}

void SaveConfirmation::answer(bool saves) {
    // The flag drops before the dispatch, so a second tap is ignored, yet a listener may call
    // showConfirm at once and its new question stays armed.
    if (std::exchange(_isAsking, false))
        signal_save.dispatch(saves);
}

} // namespace dorplet
