/*
 * Adds the badge when the active locale is exactly en-GB; other values leave it out.
 */
#include "view/maker/activity/MakerActivityWhyMediator.h"

#include "model/ids/UserDataId.h"

namespace dorplet {

void MakerActivityWhyMediator::initialize() {
    if (_userData.getValue(UserDataId::ACTIVE_LOCALE).toString() == "en-GB")
        _view.showEyfs();
}

} // namespace dorplet
