/*
 * Drives the whole app in a test as a user would: it starts the app in a sandbox, moves the clock,
 * sends touches and looks up what the screen shows. start() builds sandbox, stage and app in that
 * order and stop() takes them down in reverse; a restart does both with the same setup. Most
 * lookups walk the display tree from back to front and count an object only if its centre is on
 * screen. Messages and sounds are collected for each run.
 */
#include "support/Journey.h"

#include "framework/assets/SoundAssets.h"
#include "framework/assets/TextureAssets.h"
#include "framework/boot/StartupSignals.h"
#include "framework/logging/Log.h"
#include "model/ActivityModel.h"
#include "model/ResolutionModel.h"
#include "model/ids/SecId.h"
#include "model/ids/SndId.h"
#include "platform/controls/ScrollPane.h"
#include "platform/display/TextField.h"
#include "sample-service/SampleService.h"

#include <QCoreApplication>

namespace dorplet {

namespace {

constexpr double FRAME = 1.0 / 60;
/// Long enough for any screen's entry to end.
constexpr double SETTLING_TIME = 2.1;

// Visits a parent before its children and these in their order, so of several matches the last one
// visited lies on top.
void visitTree(DisplayObject& object, const std::function<void(DisplayObject&)>& visit) {
    visit(object);
    if (const auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children())
            visitTree(*child, visit);
    }
}

File buildFolder() {
    return File(QCoreApplication::applicationDirPath());
}

} // namespace

Journey::Journey(Setup firstSetup) : setup(std::move(firstSetup)) {
    // Hooked up before the first start, so messages from the boot are caught too. Warnings and
    // anything graver are listed a second time as problems.
    log.onMessage.add(this, [this](LogLevel level, const QString& message) {
        _messages.append(message);
        if (level >= LogLevel::Warn)
            _problems.append(message);
    });
    if (setup.home.isEmpty())
        setup.home = _temporaryHome.path();
    if (setup.service.isEmpty())
        startService();
    start();
}

Journey::~Journey() {
    stop();
}

void Journey::restart() {
    stop();
    start();
}

// Frees the port by ending the service, then occupies it, so that no other program can take the
// address the app goes on calling.
void Journey::stopService() {
    _service.reset();
    _portHolder.emplace(_serviceUrl.port());
}

// The holder has to let go before the service can take the port. At the first start no address is
// known yet, so any free port will do; later starts use the same one again.
void Journey::startService() {
    _portHolder.reset();
    const QString catalogue = setup.catalogue.isEmpty() ? DORPLET_SAMPLE_CATALOGUE : setup.catalogue;
    _service = std::make_unique<SampleService>(catalogue, _serviceUrl.port(SampleService::ANY_PORT));
    _serviceUrl = _service->url();
}

// Waits until the state is the pattern with nothing beyond it, then until the transition has
// ended. The limit is in seconds, the clock in milliseconds, and both waits get the full limit.
// The result is the time taken to reach the state, without the rest of the transition.
double Journey::waitFor(const NavState& pattern, double limit) {
    const auto& navigator = get<StateNavigator>();
    const auto isGranted = [&] {
        const NavState current = navigator.currentState();
        return current.contains(pattern) && current.subtract(pattern).equals("/");
    };

    const double start = clock().now();
    if (!clock().advanceUntil(isGranted, limit * 1000))
        throw Error(QString("Waited for %1, but the state is %2.").arg(pattern.path(), state()));
    const double seconds = (clock().now() - start) / 1000;
    if (!clock().advanceUntil([&] { return !navigator.isBusy(); }, limit * 1000))
        throw Error(QString("The transition to %1 does not end.").arg(state()));
    return seconds;
}

void Journey::toMainScreen() {
    waitFor(SecId::MAIN_SCREEN);
    wait(SETTLING_TIME);
}

// Does not check which state it ends in; a test that depends on it has to look for itself.
void Journey::jumpTo(const NavState& state) {
    auto& navigator = get<StateNavigator>();
    navigator.request(state);
    clock().advanceUntil([&] { return !navigator.isBusy(); }, 30'000);
    wait(SETTLING_TIME);
}

void Journey::jumpToActivity(const QString& id) {
    get<ActivityModel>().selectActivityById(id);
    jumpTo(activityState());
}

void Journey::waitOutIntro() {
    wait(6);
    takeSounds();
}

void Journey::tap(QPointF point) {
    press(point);
    release(point);
    clock().settle();
}

// Moves once per frame: half a second makes 30 steps of a sixtieth each. At least one step is
// made, so a drag of zero seconds does not divide by zero, and the last move lands exactly on the
// end point.
void Journey::drag(QPointF from, QPointF to, double seconds) {
    press(from);
    const int steps = std::max(1, qRound(seconds / FRAME));
    for (int step = 1; step <= steps; ++step) {
        wait(seconds / steps);
        move(from + (to - from) * step / steps);
    }
    release(to);
}

// The point is given in stage coordinates and mapped to the screen. The observer, if one is set,
// hears of the touch before the stage acts on it; phases other than press and move are delivered
// as a release.
void Journey::touch(Touch::Phase phase, QPointF point, int finger) {
    const Touch touch{phase, toScreen(point), finger};
    if (touched)
        touched(touch);
    using enum Touch::Phase;
    const auto deliver = phase == Press ? &Stage::pointerDown : phase == Move ? &Stage::pointerMove : &Stage::pointerUp;
    (stage().*deliver)(touch.point, finger);
}

QString Journey::activityState() {
    return SecId::MAKER_ACTIVITY(get<ActivityModel>().getSelectedActivity()->id());
}

// Goes by the centre alone, so an object that is half off the screen still counts.
bool Journey::isOnScreen(const DisplayObject& object) {
    return object.isShown() && get<ResolutionModel>().actualArea().contains(centreOf(object));
}

bool Journey::isWhollyOnScreen(const DisplayObject& object) {
    return object.isShown() && get<ResolutionModel>().actualArea().contains(object.boundsIn(nullptr));
}

// An image may show any frame of its movie, so the textures of all frames are gathered first and
// each image on screen is compared with them.
GpuImage* Journey::findImage(const char* textureId) {
    const auto frames = get<TextureAssets>().movie(textureId);
    std::vector<GpuTexture> textures;
    for (int frame = 0; frame < frames->numFrames(); ++frame) {
        frames->setCurrentFrame(frame);
        textures.push_back(frames->texture());
    }

    GpuImage* topmost = nullptr;
    for (GpuImage* candidate : findAll<GpuImage>()) {
        if (std::ranges::find(textures, candidate->texture()) != textures.end() && isOnScreen(*candidate))
            topmost = candidate;
    }
    return topmost;
}

GpuImage& Journey::image(const char* textureId) {
    if (GpuImage* found = findImage(textureId))
        return *found;
    throw Error(QString("\"%1\" is not on screen in %2.").arg(textureId, state()));
}

DisplayObject* Journey::findClip(const QString& name) {
    DisplayObject* topmost = nullptr;
    forEachObject([&](DisplayObject& object) {
        if (object.name() == name && isOnScreen(object))
            topmost = &object;
    });
    return topmost;
}

DisplayObject& Journey::clip(const QString& name) {
    if (DisplayObject* found = findClip(name))
        return *found;
    throw Error(QString("\"%1\" is not on screen in %2.").arg(name, state()));
}

QStringList Journey::texts() {
    QStringList shown;
    for (const TextField* field : findAll<TextField>()) {
        if (!field->text().isEmpty() && isOnScreen(*field))
            shown.append(field->text());
    }
    return shown;
}

TextField* Journey::findText(const QString& fragment) {
    for (TextField* field : findAll<TextField>())
        if (field->text().contains(fragment) && isOnScreen(*field))
            return field;
    return nullptr;
}

// No time passes between the end of the wait and the second search, so that search finds the field
// again.
TextField& Journey::waitForText(const QString& fragment) {
    if (!clock().advanceUntil([&] { return findText(fragment) != nullptr; }, 30'000))
        throw Error("The screen never says: " + fragment);
    return *findText(fragment);
}

namespace {

/// How far a pane scrolls, across and down.
QSizeF scrollingOf(const ScrollPane& pane) {
    QRectF reach;
    for (const auto& item : pane.items())
        reach |= item->boundsIn(&pane);
    const QSizeF beyond = reach.size() - pane.box().size();
    return pane.orientation() == Qt::Horizontal ? QSizeF(beyond.width(), 0) : QSizeF(0, beyond.height());
}

/// Whether lines that stand partly outside a clip show less than they say. A pane that scrolls on for more than a line
/// cuts a line at its edge to show that there is more; one that does not can only ever show a sliver less.
bool isCutBy(const DisplayObject& outer, const QRectF& lines, double lineHeight) {
    constexpr double ROUNDING = 0.5;
    const QRectF room = outer.clipRect()->adjusted(-ROUNDING, -ROUNDING, ROUNDING, ROUNDING);
    // Lines wholly outside are scrolled away or hidden, not cut, and lines wholly inside are fine.
    if (!lines.intersects(room) || room.contains(lines))
        return false;
    const auto* pane = dynamic_cast<const ScrollPane*>(&outer);
    // Anything but a scroll pane gets a default size of -1 by -1, which is below any line height,
    // so a line cut by it always counts.
    const QSizeF beyond = pane ? scrollingOf(*pane) : QSizeF();
    const bool isCutAcross = lines.left() < room.left() || lines.right() > room.right();
    const bool isCutDown = lines.top() < room.top() || lines.bottom() > room.bottom();
    return (isCutAcross && beyond.width() <= lineHeight) || (isCutDown && beyond.height() <= lineHeight);
}

} // namespace

QStringList Journey::cutOffTexts() {
    // Wrapping drops or moves spaces, so the shown and the full text are compared without any.
    const auto letters = [](const QString& text) { return text.simplified().remove(' '); };
    QStringList cut;
    for (const TextField* field : findAll<TextField>()) {
        const QStringList lines = field->shownLines();
        // One that has room for none of its lines shows nothing at all.
        if (!isOnScreen(*field) || lines.isEmpty())
            continue;
        bool isWhole = letters(lines.join("")) == letters(field->text());
        const double lineHeight = field->shownBounds().height() / lines.size();
        // Each ancestor may clip on its own, so the field's bounds are mapped into the coordinates
        // of one after another until one cuts them.
        for (const DisplayObject* outer = field->parent(); outer && isWhole; outer = outer->parent()) {
            if (outer->clipRect())
                isWhole = !isCutBy(*outer, field->transformTo(outer).mapRect(field->shownBounds()), lineHeight);
        }
        if (!isWhole)
            cut << field->text();
    }
    return cut;
}

// Does nothing unless the environment variable is set, so tests can call it freely. Subfolders in
// the name are created as needed.
void Journey::screenshot(const QString& name) {
    if (!qEnvironmentVariableIsSet("DORPLET_SCREENSHOTS"))
        return;
    const File file = buildFolder().resolvePath("screenshots/" + name + ".png");
    QDir().mkpath(file.parent().nativePath());
    if (!stage().screenshot().save(file.nativePath()))
        throw IoError("Cannot write " + file.nativePath());
}

void Journey::start() {
    LaunchOptions options;
    options.home = setup.home;
    options.screen = setup.screen;
    options.languages = setup.language.split(',');
    options.platform = setup.platform;
    options.service = setup.service.isEmpty() ? _serviceUrl.toString() : setup.service;
    options.logService = setup.logService;
    options.analyticsId = setup.analyticsId;
    options.camera = setup.camera;

    // Emptied before the app is built, so the lists hold this run's entries alone, those of its
    // start included.
    _sounds.clear();
    _messages.clear();
    _problems.clear();
    _sandbox = std::make_unique<Sandbox>(options, setup.seed);
    _stage = std::make_unique<Stage>(setup.screen);
    _app = std::make_unique<App>(*_stage);
    _app->init();
    // Runs after the context is built and before the boot, which waits for its files, can end.
    callLater(this, [this] { get<StartupCompleteSignal>().add(this, &Journey::listenToSounds); });
    if (setup.boots) {
        // Lets the call queued above run before time moves on towards the splash screen.
        clock().settle();
        waitFor(SecId::SPLASH);
    }
}

// The app holds a reference to the stage and works inside the sandbox, so it has to go first.
void Journey::stop() {
    _app.reset();
    _stage.reset();
    _sandbox.reset();
}

// Listens to each sound of both groups, so the recorded ids stand in the order in which the sounds
// were played.
void Journey::listenToSounds() {
    for (const char* groupId : {SndId::FX, SndId::VOICE}) {
        const AudioGroup& group = get<SoundAssets>().getGroup(groupId);
        for (const QString& id : group.ids())
            group.getItem(id)->onPlay.add(this, [this](const QString& playedId) { _sounds.append(playedId); });
    }
}

QPointF Journey::toScreen(QPointF point) {
    return get<GpuDisplay>().stageToScreen().map(point);
}

// The overlay comes after the stage, so a match found there wins over one below it in the searches
// for the topmost object.
void Journey::forEachObject(const std::function<void(DisplayObject&)>& visit) {
    auto& gpu = get<GpuDisplay>();
    visitTree(gpu.stage(), visit);
    visitTree(gpu.classicOverlay(), visit);
}

} // namespace dorplet
