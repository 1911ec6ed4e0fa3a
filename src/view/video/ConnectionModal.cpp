/*
 * Drives a clip with one frame for a yes or no question and another for a notice with an ok
 * button. The show methods fill in the texts and make the modal visible; an answer hides it and
 * sends the matching signal.
 */
#include "view/video/ConnectionModal.h"

#include "framework/assets/TextAssets.h"
#include "framework/utils/TFUtil.h"
#include "model/ids/FntId.h"
#include "model/ids/LocId.h"
#include "platform/display/ClipLibrary.h"

namespace dorplet {

ConnectionModal::ConnectionModal(const TextAssets& txt)
    : _txt(txt), _clip(add(ClipLibrary::current().make("SPR_modal_connection"))) {
    _clip.stop();
    setAlpha(0);
    // A button takes clicks only while its frame is on show.
    answerWith("btn_yes", signal_yes);
    answerWith("btn_no", signal_no);
    answerWith("btn_ok", signal_ok);
}

void ConnectionModal::show3G() {
    // The frame comes first, as the fields filled below belong to it.
    _clip.gotoAndStop(1);
    setText("tf", FntId::CALIBRI, LocId::CONN_3G);
    setText("btn_yes/tf", FntId::CALIBRI_BOLD, LocId::BTN_YES);
    setText("btn_no/tf", FntId::CALIBRI_BOLD, LocId::BTN_NO);
    setAlpha(1);
}

void ConnectionModal::showNoConnection() {
    _clip.gotoAndStop(2);
    setText("tf", FntId::CALIBRI, LocId::CONN_NONE);
    setText("btn_ok/tf", FntId::CALIBRI_BOLD, LocId::BTN_OK);
    setAlpha(1);
}

void ConnectionModal::answerWith(const QString& button, TypedSignal<>& answer) {
    _clip.child(button).click.add(this, [this, &answer] {
        // Hiding comes before the signal, so listeners find isOpen false, and one that shows the
        // modal again isn't undone.
        setAlpha(0);
        answer.dispatch();
    });
}

void ConnectionModal::setText(const QString& field, const QString& font, const QString& textId) {
    TFUtil::embedFont(_clip.textField(field), font);
    _clip.textField(field).setText(_txt.text(textId));
}

} // namespace dorplet
