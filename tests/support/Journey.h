#pragma once

#include "app/App.h"
#include "framework/navigation/StateNavigator.h"
#include "platform/display/GpuImage.h"
#include "platform/display/TextField.h"
#include "support/PortHolder.h"
#include "support/Sandbox.h"

namespace dorplet {

class SampleService;

/// The whole app on virtual time, on a temporary home, with the sample service on loopback: the one way in which tests
/// drive it. Points are in stage units and reach the app as real pointer events; times are in seconds.
///
/// What a step cannot do (a screen that never comes, nothing to tap) it throws as an `Error`, which fails the test.
class Journey : public Trackable {
public:
    /// What a finger does, in screen pixels, as the stage receives it.
    struct Touch {
        enum Phase { Press, Move, Release };
        Phase phase = Press;
        QPointF point;
        int finger = 0;
    };

    struct Setup {
        QSize screen{1920, 1280};
        /// Preferred languages, comma-separated.
        QString language = "en-GB";
        /// On Android there is a back key, and the focus matters.
        LaunchOptions::Platform platform = LaunchOptions::Platform::Android;
        /// The base address of another service; empty for the sample service.
        QString service;
        /// The folder that the sample service serves; empty for the sample catalogue.
        QString catalogue;
        QString logService;
        QString analyticsId;
        QString camera = "none";
        /// A folder that outlasts the journey; empty for a temporary one.
        QString home;
        quint32 seed = 1;
        /// With false the app is made but no time has passed, so its boot has yet to begin.
        bool boots = true;
    };

    /// Starts the app and runs its boot, which ends on the splash.
    explicit Journey(Setup setup);
    Journey() : Journey(Setup()) {}
    ~Journey();

    /// Ends the app on the spot and starts it again on the same files, with `setup` as it is by then.
    void restart();
    /// Keeps its port taken meanwhile.
    void stopService();
    /// On the same port as before.
    void startService();

    void wait(double seconds) { clock().advance(seconds * 1000); }
    /// Waits until the state matches, a "*" standing for any segment, and its transition is over. Returns the seconds
    /// that passed until the state was granted.
    double waitFor(const NavState& pattern, double limit = 30);
    /// Waits through splash, intro and download until the main screen's buttons are in place.
    void toMainScreen();
    /// Requests a state as a mediator would, and waits until the screen has settled on it.
    void jumpTo(const NavState& state);
    /// Selects an activity and jumps to its screen.
    void jumpToActivity(const QString& id);
    /// Waits until the intro of a generator screen is over, and forgets its sounds.
    void waitOutIntro();

    void tap(QPointF point);
    /// Taps the middle of the object, whatever lies on top there.
    void tap(const DisplayObject& object) { tap(centreOf(object)); }
    /// Taps the image on screen that shows a texture or a frame of a run.
    void tap(const char* textureId) { tap(image(textureId)); }
    void drag(QPointF from, QPointF to, double seconds = 0.2);
    void press(QPointF point, int finger = 0) { touch(Touch::Press, point, finger); }
    void move(QPointF point, int finger = 0) { touch(Touch::Move, point, finger); }
    void release(QPointF point, int finger = 0) { touch(Touch::Release, point, finger); }
    void pressBack() { runtime().handleKey(Qt::Key_Escape); }
    void setFocus(bool hasFocus) { runtime().handleFocus(hasFocus); }

    QString state() { return get<StateNavigator>().currentState().path(); }
    /// The state of the selected activity's screen.
    QString activityState();
    static QPointF centreOf(const DisplayObject& object) { return object.boundsIn(nullptr).center(); }
    /// Whether the object is shown, with its middle in the visible area.
    bool isOnScreen(const DisplayObject& object);
    bool isWhollyOnScreen(const DisplayObject& object);
    /// What a finger would land on there, or null.
    DisplayObject* objectAt(QPointF point) { return stage().objectAt(toScreen(point)); }
    /// The topmost image on screen that shows a texture or a frame of a run, or null.
    GpuImage* findImage(const char* textureId);
    GpuImage& image(const char* textureId);
    /// The topmost clip, or part of a clip, of that name that is on screen, or null.
    DisplayObject* findClip(const QString& name);
    DisplayObject& clip(const QString& name);
    /// What the text fields on screen say.
    QStringList texts();
    /// The text field on screen that says this among other things, or null.
    TextField* findText(const QString& fragment);
    /// Waits for that text field for up to 30 seconds.
    TextField& waitForText(const QString& fragment);
    /// The text fields on screen that show only some of what they say: they leave out lines for want of room, or their
    /// lines run beyond a clip that they lie in, unless that is the view of a panel that scrolls on for more than a
    /// line.
    QStringList cutOffTexts();
    /// The ids of the sounds that have started since the last call.
    QStringList takeSounds() { return std::exchange(_sounds, {}); }
    /// Every message logged since the app last started, and those from warnings upwards.
    const QStringList& messages() const { return _messages; }
    const QStringList& problems() const { return _problems; }
    /// Saves "<name>.png" in the build's folder "screenshots", if the variable DORPLET_SCREENSHOTS is set.
    void screenshot(const QString& name);

    /// The objects of a class in both layers, shown or not, from the bottom up.
    template <class T>
    std::vector<T*> findAll() {
        std::vector<T*> found;
        forEachObject([&](DisplayObject& object) {
            if (auto* match = dynamic_cast<T*>(&object))
                found.push_back(match);
        });
        return found;
    }

    template <class T>
    T& view() {
        const std::vector<T*> found = findAll<T>();
        if (found.empty())
            throw Error(QString("There is no %1 on the stage.").arg(typeid(T).name()));
        return *found.front();
    }

    /// A model, service or signal of the app.
    template <class T>
    T& get() {
        return _app->context()->injector().getInstance<T>();
    }

    VirtualScheduler& clock() { return _sandbox->clock; }
    Runtime& runtime() { return _sandbox->runtime; }
    Stage& stage() { return *_stage; }
    File home(const QString& path = {}) const { return File(setup.home).resolvePath(path); }
    File storage(const QString& path = {}) const { return home("storage").resolvePath(path); }

    Setup setup;
    /// Hears every touch that the steps give the app, so that another copy of the app can be given the same.
    std::function<void(const Touch&)> touched;

private:
    void touch(Touch::Phase phase, QPointF point, int finger);
    void start();
    void stop();
    void listenToSounds();
    QPointF toScreen(QPointF point);
    void forEachObject(const std::function<void(DisplayObject&)>& visit);

    QTemporaryDir _temporaryHome;
    std::unique_ptr<SampleService> _service;
    /// While the service is stopped, so that nothing else answers at its address.
    std::optional<PortHolder> _portHolder;
    QUrl _serviceUrl;
    QStringList _sounds;
    QStringList _messages;
    QStringList _problems;
    std::unique_ptr<Sandbox> _sandbox;
    std::unique_ptr<Stage> _stage;
    std::unique_ptr<App> _app;
};

} // namespace dorplet
