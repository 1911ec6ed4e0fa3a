/*
 * Passes values from the runtime, the user data and the settings to the tracker and the services.
 * The locale, the installation id and the scale factor are read here, so they must be set
 * beforehand. Photos and stored data share one folder.
 */
#include "controller/boot/BootServices.h"

#include "app/Settings.h"
#include "framework/logging/TextFileLogger.h"
#include "model/ids/UserDataId.h"
#include "platform/display/TimelineClip.h"
#include "platform/runtime/Runtime.h"

namespace dorplet {

namespace {

constexpr QSize PHOTO_SIZE(920, 613);
// This is PHOTO_SIZE times 1.3: 920 becomes 1196 and 613 becomes 796.9, which is why it needs a
// fractional type.
constexpr QSizeF THUMB_SIZE(1196, 796.9);

} // namespace

void BootServices::execute() {
    const Runtime& runtime = Runtime::current();
    _tracker.init(runtime.options().analyticsId);

    const File logFile =
        runtime.documentsDirectory().resolvePath(Settings::LOG_FOLDER_NAME).resolvePath(TextFileLogger::FILE_NAME);
    _service.init(_userData.getValue(UserDataId::ACTIVE_LOCALE).toString(),
                  _userData.getValue(UserDataId::INSTALL_ID).toString(), _descriptor.prettyVersion(), logFile);

    const File dataFolder = runtime.storageDirectory().resolvePath(Settings::DATA_FOLDER_NAME);
    _photos.init(dataFolder, PHOTO_SIZE, _assetSettings.scaleFactor(), THUMB_SIZE,
                 std::make_shared<TimelineClip>("ThumbBorderFC"), std::make_shared<TimelineClip>("ThumbMaskFC"));
    // Last, as it is the one that a full disk can fail.
    _storage.init(dataFolder);
}

} // namespace dorplet
