/*
 * Prepares what the app shows and logs while it boots, by overriding the steps of GpuAppRoot. The
 * log gets its target before the first boot message, a launch image is picked by the screen's
 * width, and a progress bar stands on the stage until removeSplash. Image and viewport both start
 * from the resolution that the device reports.
 */
#include "app/App.h"

#include "app/Config.h"
#include "app/Settings.h"
#include "controller/boot/PostBootCommand.h"
#include "controller/boot/SetupBootCommand.h"
#include "framework/boot/RASSBundle.h"
#include "framework/device/Device.h"
#include "framework/logging/Log.h"
#include "framework/logging/TextFileLogger.h"
#include "framework/logging/TrackerLogger.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/TimelineClip.h"

namespace dorplet {

namespace {

// All three have the shape 3:2, so the viewport keeps that shape whichever of them is nearest.
constexpr Resolution DESIGN_RESOLUTIONS[] = {{480, 320}, {960, 640}, {1920, 1280}};

/// Every other screen covers the stage.
constexpr QRgb SPLASH_GROUND = 0x3579C4;
/// The portrait images are turned to lie across the screen.
constexpr double TURNED = -90;

struct LaunchImage {
    const char* file = nullptr;
    double rotation = 0;
};

/// On iOS each screen has an image of its own size, or none.
LaunchImage exactLaunchImage(int screenWidth) {
    switch (screenWidth) {
    case 2048:
        return {"Default-LandscapeLeft@2x.png"};
    case 1024:
        return {"Default-Landscape.png"};
    case 1136:
        return {"Default-568h@2x.png", TURNED};
    case 960:
        return {"Default@2x.png", TURNED};
    case 480:
        return {"Default.png", TURNED};
    default:
        return {};
    }
}

LaunchImage stretchableLaunchImage(int screenWidth) {
    // The image is stretched afterwards, so a near width is enough: a screen of 1366 takes the
    // image for 1024, one of 700 that for 480.
    return exactLaunchImage(screenWidth >= 1440 ? 2048 : screenWidth >= 720 ? 1024 : 480);
}

void stretchAcross(Bitmap& image, QSizeF screen) {
    image.setScale(screen.width() / image.width());
    // Centres the scaled height. An image turned by -90 reaches upwards from its origin, so it
    // starts one height lower: with a height of 1000 on a screen of 800, y is -100 unturned and
    // 900 turned.
    image.setY(screen.height() / 2 - image.height() / 2 + (image.rotation() == 0 ? 0 : image.height()));
}

} // namespace

App::App(Stage& stage, QStringList startWarnings)
    : GpuAppRoot(stage, {.appConfig = classOf<Config>,
                         .setupBootCommand = classOf<SetupBootCommand>,
                         .postBootCommand = classOf<PostBootCommand>,
                         .device = classOf<Device>,
                         .bundle = classOf<runtime::RASSBundle>}),
      _startWarnings(std::move(startWarnings)) {}

App::~App() {
    // The stage is only borrowed and can outlive the app, so the bar must not stay on it.
    App::removeSplash();
    log.setTarget(std::make_shared<NoneLogger>());
}

void App::initProgress() {
    _progressBar = ClipLibrary::current().make("SimpleProgressBarFC");
    _progressBar->setScale(stage().stageWidth() / 2.0 / _progressBar->width());
    _progressBar->setPosition(stage().stageWidth() / 2.0, stage().stageHeight() * 0.9);
    // Emptied before it joins the stage, so that it does not first appear full.
    updateProgress(0);
    stage().root().addChild(_progressBar);
}

void App::updateProgress(double progress) {
    if (_progressBar)
        _progressBar->child("bar").setScaleX(progress);
}

void App::removeSplash() {
    // The field is cleared before the bar is removed, so a second call, such as the destructor's,
    // finds no bar and skips this step.
    if (_progressBar)
        std::exchange(_progressBar, nullptr)->removeFromParent();
    GpuAppRoot::removeSplash();
}

void App::initDefaults() {
    GpuAppRoot::initDefaults();
    stage().options().quality = "high";
    stage().setColor(SPLASH_GROUND);

    const File logFolder = Runtime::current().documentsDirectory().resolvePath(Settings::LOG_FOLDER_NAME);
    if (logFolder.isDirectory())
        log.setTarget(std::make_shared<TextFileLogger>(logFolder));
    else
        log.setTarget(std::make_shared<TrackerLogger>());

    log.info("------------------------------------------------");
    log.info("--------------------- BOOT ---------------------");
    log.info("------------------------------------------------");
    for (const QString& warning : _startWarnings)
        log.warn(warning);
}

void App::initSplash() {
    const QSizeF screen = actualResolution().asRectangle().size();
    const int width = static_cast<int>(screen.width());
    const auto [name, rotation] = device().isIos() ? exactLaunchImage(width) : stretchableLaunchImage(width);
    if (!name)
        return;

    try {
        const QByteArray bytes = Runtime::current().applicationDirectory().resolvePath(name).read();
        Bitmap& image = showSplash(bytes, rotation, rotation == 0 ? 0 : screen.height());
        // On iOS the image was chosen for exactly this width. One that did not decode has no size
        // to scale by.
        if (!device().isIos() && !image.image().isNull())
            stretchAcross(image, screen);
    } catch (const IoError& error) {
        // An unreadable image costs only the picture: the boot goes on without it.
        log.warn(error.message());
    }
}

QRectF App::getGpuViewport() const {
    const Resolution actual = actualResolution();
    const auto distance = [&](const Resolution& design) { return actual.compareDimentions(design); };
    const QSizeF design = std::ranges::min(DESIGN_RESOLUTIONS, {}, distance).asRectangle().size();

    const QRectF screen = actual.asRectangle();
    // Covers the screen and lets the excess hang over evenly: on 1136 x 640 the nearest design,
    // 960 x 640, grows to 1136 x 757.3 and reaches about 59 beyond the top and the bottom.
    QRectF viewport({}, design.scaled(screen.size(), Qt::KeepAspectRatioByExpanding));
    viewport.moveCenter(screen.center());
    return viewport;
}

Resolution App::actualResolution() const {
    return {static_cast<int>(device().screenResolutionX()), static_cast<int>(device().screenResolutionY())};
}

} // namespace dorplet
