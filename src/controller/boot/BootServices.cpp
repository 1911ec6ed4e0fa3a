#include "controller/boot/BootServices.h"

#include "app/Settings.h"
#include "framework/logging/TextFileLogger.h"
#include "model/ids/UserDataId.h"
#include "platform/runtime/Runtime.h"

namespace dorplet {

void BootServices::execute() {
    const Runtime& runtime = Runtime::current();
    _tracker.init(runtime.options().analyticsId);

    const File logFile =
        runtime.documentsDirectory().resolvePath(Settings::LOG_FOLDER_NAME).resolvePath(TextFileLogger::FILE_NAME);
    _service.init(_userData.getValue(UserDataId::ACTIVE_LOCALE).toString(),
                  _userData.getValue(UserDataId::INSTALL_ID).toString(), _descriptor.prettyVersion(), logFile);

    // Last, as it is the one that a full disk can fail.
    const File dataFolder = runtime.storageDirectory().resolvePath(Settings::DATA_FOLDER_NAME);
    _storage.init(dataFolder);
}

} // namespace dorplet
