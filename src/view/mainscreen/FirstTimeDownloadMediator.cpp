/*
 * Runs the first download as a series of tries and ends it in either the main screen or a failure
 * text. Entry makes the visit object, ties the three signal listeners to it, starts the series and
 * shows the panel. A failure comes back through failed(), which starts the next try or, when the
 * automatic ones are used up, hands the message to the view. The view's retry signal then begins a
 * new series. Leaving drops the visit, and with it the listeners.
 */
#include "view/mainscreen/FirstTimeDownloadMediator.h"

#include "framework/logging/Log.h"
#include "model/ids/LocId.h"
#include "model/ids/SecId.h"
#include "platform/core/Scheduler.h"
#include "platform/tween/TweenEngine.h"

namespace dorplet {

namespace {
constexpr int AUTOMATIC_RETRIES = 3;
/// More would shrink the popup's text beyond reading.
constexpr int LONGEST_MESSAGE = 140;
/// Seconds for which the panel stands at least before a failure shows.
constexpr double SHORTEST_STAND = 1.5;
} // namespace

FirstTimeDownloadMediator::FirstTimeDownloadMediator(FirstTimeDownload& view, ActivityService& service,
                                                     StateNavigator& navigator, ProcessGetAllActivitiesSuccess& success,
                                                     ProcessGetAllActivitiesFailure& failure,
                                                     ProcessGetAllActivitiesProgress& progress,
                                                     ResolutionModel& resolution, TextAssets& txt)
    : _view(view), _service(service), _navigator(navigator), _success(success), _failure(failure), _progress(progress),
      _resolution(resolution), _txt(txt) {}

void FirstTimeDownloadMediator::initialize() {
    StateMediator::initialize();
    _view.init(_resolution.getActualPosition("left", "top"));
    _view.signal_retry.add(this, &FirstTimeDownloadMediator::begin);
}

void FirstTimeDownloadMediator::intro() {
    StateMediator::intro();
    // The visit has to exist before the listeners, which hang on it, and before begin(), because
    // download() does nothing without it.
    _visit = std::make_unique<Trackable>();
    _success.add(_visit.get(), [this] { succeeded(); });
    _failure.add(_visit.get(), [this](const QString& message) { failed(message); });
    _progress.add(_visit.get(), [this](double progress, const QString& phase) { showProgress(progress, phase); });
    begin();
    _view.show();
}

void FirstTimeDownloadMediator::outro() {
    _view.hide();
    _visit.reset();
    StateMediator::outro();
}

void FirstTimeDownloadMediator::begin() {
    // Set once for the series: automatic tries go straight to download(), so the time they take
    // counts towards the panel's stand.
    _begun = Scheduler::current().now();
    download();
}

void FirstTimeDownloadMediator::download() {
    // The retry button still shows while the panel fades out.
    if (_visit)
        _service.getAllActivities({}, guarded(_visit.get(), [this](const QString& message) { failed(message); }));
}

// A phase other than these two is ignored and moves neither display.
void FirstTimeDownloadMediator::showProgress(double progress, const QString& phase) {
    if (phase == ProcessGetAllActivitiesProgress::DOWNLOADING)
        _view.updateLoaderProgress(progress);
    else if (phase == ProcessGetAllActivitiesProgress::FINALIZING)
        _view.updateFileProgress(progress);
}

void FirstTimeDownloadMediator::succeeded() {
    _service.sendLog(false);
    _navigator.request(SecId::MAIN_SCREEN);
}

void FirstTimeDownloadMediator::failed(const QString& message) {
    if (_failureCount < AUTOMATIC_RETRIES) {
        // The count goes up inside this log call, so it has to stay if the logging changes.
        // Failures 1, 2 and 3 each start another download; the fourth falls through and is shown.
        log.critical(
            QString("Download failed (%1), trying again... Attempt %2").arg(message, QString::number(++_failureCount)));
        download();
        return;
    }
    // Gives the next series its three automatic tries again.
    _failureCount = 0;
    // The clock counts in milliseconds. A series that began at 10000 and gave up at 10600 has
    // stood for 0.6 seconds, so its failure waits another 0.9.
    const double stood = (Scheduler::current().now() - _begun) / 1000;
    if (stood < SHORTEST_STAND)
        TweenEngine::delayedCall(SHORTEST_STAND - stood, _visit.get(), [this, message] { showFailure(message); });
    else
        showFailure(message);
}

void FirstTimeDownloadMediator::showFailure(const QString& message) {
    // Cut before it is escaped, as a cut afterwards could split an entity such as &amp; in two.
    const QString brief = message.size() > LONGEST_MESSAGE ? message.left(LONGEST_MESSAGE) + "..." : message;
    // The message may come from the server, and must not be read as markup.
    _view.updateOnFailure(
        TextAssets::replaceTokenWith(_txt.easyHtml(LocId::UPDATE_ERROR), "errorMsg", brief.toHtmlEscaped()));
}

} // namespace dorplet
