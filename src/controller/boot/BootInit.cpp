/*
 * Joins the date, a random number and the version with "::" and encodes the text as Base64. Later
 * starts build a new text too, but the stored id is kept.
 */
#include "controller/boot/BootInit.h"

#include "framework/utils/Rnd.h"
#include "model/ids/UserDataId.h"
#include "platform/core/Scheduler.h"

namespace dorplet {

void BootInit::execute() {
    const QStringList pieces{Scheduler::current().wallTime().date().toString(Qt::TextDate),
                             QString::number(Rnd::number(), 'g', 16), _descriptor.prettyVersion()};
    _userData.setDefaultValue(UserDataId::INSTALL_ID, QString(pieces.join("::").toUtf8().toBase64()));
}

} // namespace dorplet
