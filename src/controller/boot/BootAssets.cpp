/*
 * Prepares what the asset loader depends on, then loads the first groups asynchronously. The
 * screen width picks a row of a size table: its scale factor goes to the settings, and its
 * multiplier forms, with the active locale, the paths of the groups. ACTIVE_LOCALE must therefore
 * be stored before this step runs, and the groups must be declared before load() names them. The
 * step stays detained until the loader's completion handler releases it.
 */
#include "controller/boot/BootAssets.h"

#include "app/Settings.h"
#include "framework/logging/Log.h"
#include "model/ids/AssetMapId.h"
#include "model/ids/UserDataId.h"
#include "platform/display/ClipLibrary.h"

namespace dorplet {

namespace {

struct AssetSize {
    double leastScreenWidth;
    int multiplier;
    double scaleFactor;
};

// Runs from the widest screen to the narrowest, because the first row that fits is taken. The last
// row accepts any width from 0 up, so the search finds a row and its result can be dereferenced.
constexpr AssetSize ASSET_SIZES[] = {{1440, 4, 1}, {720, 2, 0.75}, {0, 1, 0.25}};

} // namespace

BootAssets::BootAssets(AssetMap& assetMap, AssetGroupLoader& loader, AssetSettings& assetSettings, IAppRoot& appRoot,
                       GpuDisplay& gpu, ResolutionModel& resolution, IPersistantDataModel& userData,
                       const DataRootPath& dataRootPath)
    : _assetMap(assetMap), _loader(loader), _assetSettings(assetSettings), _appRoot(appRoot), _gpu(gpu),
      _resolution(resolution), _userData(userData), _dataRoot(dataRootPath.value) {}

void BootAssets::execute() {
    _appRoot.initProgress();

    const IDevice& device = _appRoot.device();
    log.info(QString("Device resolution detected at: %1x%2")
                 .arg(device.screenResolutionX())
                 .arg(device.screenResolutionY()));
    // The stage has this size on every device; only the choice of art follows the screen.
    setGpuStageSize(1920, 1280);
    _resolution.init();

    const QString locale = _userData.getValue(UserDataId::ACTIVE_LOCALE).toString();
    ClipLibrary::current().setLocale(locale);
    declareGroups(chooseAssetSize(), locale);

    detain();
    // Both handlers are attached before load(), so that even a load that completes at once would
    // reach them.
    _loader.onProgress.add(this, [this](const QString&, double fraction) { _appRoot.updateProgress(fraction); });
    _loader.onComplete.addOnce(this, &BootAssets::finish);
    // The groups for all activities and for help are declared above but not requested here.
    _loader.load({AssetMapId::DEFAULT, AssetMapId::LOCALE, AssetMapId::UI, AssetMapId::SCENE_INTRO,
                  AssetMapId::SCENE_HOME, AssetMapId::SCENE_MAKER, AssetMapId::SCENE_ACTIVITY});
}

void BootAssets::setGpuStageSize(int width, int height) {
    log.info(QString("GPU stage dimentions to: %1x%2").arg(width).arg(height));
    _gpu.stage().setStageSize(width, height);
}

// A width of 1080 fails the row of 1440 and passes that of 720, which gives multiplier 2 and scale
// factor 0.75.
int BootAssets::chooseAssetSize() {
    const double screenWidth = _appRoot.device().screenResolutionX();
    const AssetSize size = *std::ranges::find_if(
        ASSET_SIZES, [&](const AssetSize& candidate) { return screenWidth >= candidate.leastScreenWidth; });
    _assetSettings.setScaleFactor(size.scaleFactor);

    log.info(QString("Asset multiplier calculated at: %1").arg(size.multiplier));
    log.info(QString("Assets scaleFactor calculated at: %1").arg(size.scaleFactor));
    log.info(QString("GPU content scale factor calculated at: %1").arg(_gpu.stageToScreen().m11()));
    return size.multiplier;
}

// With multiplier 2 and a locale L, shared art lies under "data/vis/@2x/atlas/", localised art
// under "data/vis/@2x/loc/L/" and texts and speech under "data/loc/L". The multiplier appears only
// in the art paths.
void BootAssets::declareGroups(int multiplier, const QString& locale) {
    const QString data = _dataRoot.resolvePath("data").nativePath();
    const QString texts = data + "/loc/" + locale;
    const QString art = data + "/vis/@" + QString::number(multiplier) + 'x';
    const QString common = art + "/atlas/";
    const QString localised = art + "/loc/" + locale + '/';
    // Gives a scene two atlases of the same name, the shared one and the locale's. Scenes that
    // have just one of them are mapped directly below.
    const auto mapScene = [&](const QString& id, const QString& atlas) -> AssetGroupBuilder& {
        return _assetMap.map(id).withFile(common + atlas).withFile(localised + atlas);
    };

    _assetMap.map(AssetMapId::DEFAULT).withFile(data + "/snd").asSoundRoot();
    _assetMap.map(AssetMapId::LOCALE).withFile(texts + "/snd").asSoundRoot().withFile(texts + "/locale.xml").asLocale();
    _assetMap.map(AssetMapId::UI).withFile(common + "default");
    _assetMap.map(AssetMapId::SCENE_INTRO).withFile(common + "scene_intro");
    _assetMap.map(AssetMapId::SCENE_HOME).withFile(localised + "scene_home");
    mapScene(AssetMapId::SCENE_MAKER, "scene_maker");
    mapScene(AssetMapId::SCENE_ACTIVITY, "scene_activity");
    mapScene(AssetMapId::SCENE_ALL_ACTIVITIES, "scene_all_activities")
        .withStorageDirPath(
            QString("%1/%2").arg(Settings::ACTIVITIES_DATA_FOLDER_NAME, Settings::ACTIVITIES_ICON_FOLDER_NAME));
    _assetMap.map(AssetMapId::SCENE_HELP).withFile(localised + "scene_help");
}

// The completion handler was added for one call, so only the progress handler has to be removed.
// It captures this and must be gone before the step is released.
void BootAssets::finish() {
    _loader.onProgress.remove(this);
    log.info("Initial asset cache created.");
    release();
}

} // namespace dorplet
