/*
 * Wires the app together in one pass: it tells the injector which models, signals and services
 * exist, then ties one event and two signals to the commands that answer them. Classes that ask
 * for an interface get the implementation chosen here, so replacing one means changing its mapping
 * alone. A finished activity request thus reaches its processing through a signal, without the
 * service naming the command.
 */
#include "app/Config.h"

#include "controller/boot/BootAssets.h"
#include "controller/service/GetAllActivitiesGuard.h"
#include "controller/service/ProcessGetAllActivities.h"
#include "controller/user/PersistantUserDataUpdated.h"
#include "controller/user/SaveActivityPhotoCommand.h"
#include "framework/device/AppDescriptorModel.h"
#include "framework/device/DeviceBehaviourModel.h"
#include "framework/persistence/LocalStoreDataModel.h"
#include "framework/tracking/GATracker.h"
#include "framework/view/NativeJuggler.h"
#include "model/ActivityModel.h"
#include "model/ResolutionModel.h"
#include "model/StateModel.h"
#include "platform/runtime/Runtime.h"
#include "service/ActivityService.h"
#include "service/LocalDataStorageService.h"
#include "service/PhotoService.h"
#include "signals/SignalBusyHide.h"
#include "signals/SignalBusyShow.h"
#include "signals/SignalModal.h"
#include "signals/SignalSaveActivityPhotoSignal.h"
#include "signals/service/ActivityServiceOnFailure.h"
#include "signals/service/ActivityServiceOnProgress.h"
#include "signals/service/ActivityServiceOnSuccess.h"
#include "signals/service/CancelProcessGetAllActivities.h"
#include "signals/service/PhotoServiceOnPhotoDelete.h"
#include "signals/service/PhotoServiceOnUpdate.h"
#include "signals/service/ProcessGetAllActivitiesFailure.h"
#include "signals/service/ProcessGetAllActivitiesProgress.h"
#include "signals/service/ProcessGetAllActivitiesSuccess.h"
#include "signals/view/MakerBoxGenerationSignal.h"
#include "signals/view/MakerScreenIntroSignal.h"
#include "signals/view/NavigationHomeSignal.h"

namespace dorplet {

void Config::configure() {
    mapSingletons<AppDescriptorModel, ActivityModel, StateModel, ResolutionModel, NativeJuggler>();
    _injector.map<IDeviceBehaviourModel>().asSingleton<runtime::DeviceBehaviourModel>();
    // Unlike the mappings around it, this one hands over an object that is built right here, so
    // whatever its construction takes from the injector must be mapped above this line.
    _injector.map<IPersistantDataModel>().toValue(_injector.instantiate<LocalStoreDataModel>());
    // The folder is wrapped in a type of its own because the injector finds values by type.
    _injector.map<DataRootPath>().toValue(DataRootPath{Runtime::current().applicationDirectory()});
    _injector.map<ITracker>().asSingleton<GATracker>();

    // Sender and listener must share one instance of a signal, or a dispatch would not reach the
    // listener; hence singletons.
    mapSingletons<ActivityServiceOnSuccess, ActivityServiceOnProgress, ActivityServiceOnFailure, SignalBusyShow,
                  SignalBusyHide, SignalModal, ProcessGetAllActivitiesSuccess, ProcessGetAllActivitiesFailure,
                  ProcessGetAllActivitiesProgress, CancelProcessGetAllActivities, PhotoServiceOnUpdate,
                  PhotoServiceOnPhotoDelete, ActivitySelectedSignal, MakerBoxGenerationSignal, MakerScreenIntroSignal,
                  NavigationHomeSignal>();

    mapSingletons<PhotoService, ActivityService, LocalDataStorageService>();

    _eventCommands.map<PersistantDataModelEvent>(PersistantDataModelEvent::SET).toCommand<PersistantUserDataUpdated>();
    _signalCommands.map<SignalSaveActivityPhotoSignal>().toCommand<SaveActivityPhotoCommand>();
    // The guard stands before the command, so a successful answer leads to processing only if
    // GetAllActivitiesGuard lets it through.
    _signalCommands.map<ActivityServiceOnSuccess>()
        .toCommand<ProcessGetAllActivities>()
        .withGuards<GetAllActivitiesGuard>();
}

} // namespace dorplet
