/*
 * Hands the stored catalogue to ParseGetAllActivities as a JSON object; without a stored file the
 * command does nothing.
 */
#include "controller/boot/BootRestoreLocalActivityData.h"

#include "app/Settings.h"
#include "controller/service/ParseGetAllActivities.h"

namespace dorplet {

void BootRestoreLocalActivityData::execute() {
    if (_storage.has(Settings::ACTIVITIES_DATA_FILE_NAME))
        _commands.map<ParseGetAllActivities>().execute(
            _storage.loadAsJson(Settings::ACTIVITIES_DATA_FILE_NAME).toObject());
}

} // namespace dorplet
