/*
 * Wires the catalogue commands, signals and services into an injector over a sandbox, so that
 * tests can parse a document or run a download. A successful service call triggers
 * ProcessGetAllActivities through the command router, and the three signals for success, failure
 * and progress are recorded in outcomes and progress. A test calls startDownload and finish, or
 * download for both, and then reads the model and the sandbox's files.
 */
#pragma once

#include "controller/service/GetAllActivitiesGuard.h"
#include "controller/service/ParseGetAllActivities.h"
#include "controller/service/ProcessGetAllActivities.h"
#include "framework/assets/AssetExtension.h"
#include "framework/assets/AssetMap.h"
#include "framework/assets/AssetSettings.h"
#include "framework/persistence/LocalStoreDataModel.h"
#include "model/ActivityModel.h"
#include "platform/di/CommandRouters.h"
#include "service/LocalDataStorageService.h"
#include "signals/service/ActivityServiceOnFailure.h"
#include "signals/service/ActivityServiceOnProgress.h"
#include "signals/service/CancelProcessGetAllActivities.h"
#include "signals/service/ProcessGetAllActivitiesFailure.h"
#include "signals/service/ProcessGetAllActivitiesProgress.h"
#include "signals/service/ProcessGetAllActivitiesSuccess.h"
#include "support/Sandbox.h"

namespace dorplet {

/// One run of the app's catalogue machinery, without boot or screens.
class CatalogueRig : public Trackable {
public:
    explicit CatalogueRig(const LaunchOptions& options = {}) : sandbox(options) {
        _context.install(classOf<FileSystemAssetExtension>);
        _context.injector().map<IPersistantDataModel>().asSingleton<LocalStoreDataModel>();
        mapSingletons<ActivityModel, ActivitySelectedSignal, ActivityService, LocalDataStorageService,
                      ActivityServiceOnProgress, ActivityServiceOnFailure, CancelProcessGetAllActivities,
                      ProcessGetAllActivitiesSuccess, ProcessGetAllActivitiesFailure, ProcessGetAllActivitiesProgress,
                      SignalCommandRouter, DirectCommandRunner, ContextEventBus>();
        get<SignalCommandRouter>()
            .map<ActivityServiceOnSuccess>()
            .toCommand<ProcessGetAllActivities>()
            .withGuards<GetAllActivitiesGuard>();
        // The storage is pointed at its folder before a download or a parse can use it.
        get<LocalDataStorageService>().init(sandbox.storage("data"));
        get<ProcessGetAllActivitiesSuccess>().add(this, [this] { outcomes << "success"; });
        get<ProcessGetAllActivitiesFailure>().add(this, [this](const QString& message) { outcomes << message; });
        get<ProcessGetAllActivitiesProgress>().add(
            this, [this](double fraction, const QString& phase) { progress[phase].push_back(fraction); });
    }

    template <class T>
    T& get() {
        return _context.injector().getInstance<T>();
    }

    ActivityModel& model() { return get<ActivityModel>(); }
    void parse(const QJsonValue& document) {
        get<DirectCommandRunner>().map<ParseGetAllActivities>().execute(document.toObject());
    }

    void startDownload() { get<ActivityService>().getAllActivities(); }
    /// Runs a download to its end, through the pauses between a loader's attempts, and gives what it reported.
    std::string download() {
        startDownload();
        finish();
        // Taking the outcomes leaves the list empty for the next download. Several reports come
        // out joined, as in "success,success", so a surplus one shows; none at all gives an empty
        // string.
        return std::exchange(outcomes, {}).join(u',').toStdString();
    }

    /// Waits until the download under way has reported.
    void finish() {
        sandbox.clock.advanceUntil([this] { return !outcomes.isEmpty(); }, 10'000);
        // Lets what is still due after the first report run too, so a second report would be seen.
        sandbox.clock.settle();
    }

    // Declared before the lists and _context, so it is destroyed after them. The lists likewise
    // outlive _context, whose signals write to them.
    Sandbox sandbox;
    QStringList outcomes;
    std::map<QString, std::vector<double>> progress;

private:
    template <class... Classes>
    void mapSingletons() {
        (_context.injector().map<Classes>().asSingleton(), ...);
    }

    DiContext _context;
};

} // namespace dorplet
