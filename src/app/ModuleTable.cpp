/*
 * Lists the framework's modules together with the functions that create and start them.
 * RegisterModules passes each row to the initializer, which calls the functions later. The
 * starters hand a module its collaborators, found through their instances at the moment of
 * starting. Where a starter uses another listed module, it depends on that module's row having run
 * or on creating the instance itself, so a change to the table's order or passes can break a
 * starter that is not next to it.
 */
#include "app/ModuleTable.h"

#include "Tessel/Modules/Advertisement/Ads.h"
#include "Tessel/Modules/AiLogger/AiLogger.h"
#include "Tessel/Modules/Analytics/Analytics.h"
#include "Tessel/Modules/AnrWatchCat/AnrWatchCatController.h"
#include "Tessel/Modules/AppRating/AppRatingModule.h"
#include "Tessel/Modules/Consent/Att/AttManager.h"
#include "Tessel/Modules/CrossPromotion/CrossPromo.h"
#include "Tessel/Modules/CustomEvents/CustomEventLib.h"
#include "Tessel/Modules/CustomEvents/CustomEventsDataProvider.h"
#include "Tessel/Modules/CustomEvents/DefaultFrameworks.h"
#include "Tessel/Modules/DataCloud/DataCloud.h"
#include "Tessel/Modules/Facebook/FacebookManager.h"
#include "Tessel/Modules/FileCache/FileCache.h"
#include "Tessel/Modules/Firebase/RemoteConfig/RemoteConfig.h"
#include "Tessel/Modules/InAppUpdates/InAppUpdateController.h"
#include "Tessel/Modules/Inventory/Inventory.h"
#include "Tessel/Modules/LocalNotifications/LocalNotifications.h"
#include "Tessel/Modules/NativeSharing/NativeSharing.h"
#include "Tessel/Modules/OnlineTime/OnlineTime.h"
#include "Tessel/Modules/Sharing/ShareManager.h"
#include "Tessel/Modules/Store/StoreModule.h"
#include "Tessel/Modules/WebResources/WebResources.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/config/TesselConfig.h"
#include "Tessel/device/NativeLogger.h"
#include "Tessel/events/EventManager.h"
#include "Tessel/startup/TesselInitializer.h"

namespace Canasta
{
namespace
{

using namespace Tessel;

// Dereferences OnlineTime's instance, so OnlineTime must exist by now. Its row stands before those
// of FileCache and Inventory, whose starters call this. Each call makes a provider of its own over
// that instance.
std::shared_ptr<const ITimeProvider> NewTimeProvider()
{
    return std::make_shared<TimeProvider>(*OnlineTime::Instance());
}

void StartAnrWatchCat()
{
    AnrWatchCatController::Instance().Initialize(RemoteConfig::Instance());
}

void StartInAppUpdates()
{
    InAppUpdateController::CreateInstance().Initialize(RemoteConfig::Instance());
}

// Publishes whatever implementation the factory makes. The row has no CreateInstance, so this
// table sets no instance before this function runs.
void StartNativeSharing()
{
    NativeSharing::SetInstance(NativeSharingFactory::CreateImplementation());
}

// With sharing disabled this step does nothing: the module stays in the table, but ShareManager is
// not initialized from here.
void StartSharing()
{
    if (AppDeclinationManager::Required().SharingEnabled)
        ShareManager::Instance().Initialize(RemoteConfig::Instance());
}

void StartNativeLogger()
{
    ServiceLocator<INativeLogger>::SetInstance(NativeLoggerFactory::CreateImplementation());
}

void StartFileCache()
{
    FileCache::CreateInstance().Initialize(NewTimeProvider());
}

// Takes the cache through Instance() and does not create it, so this row has to stay behind that
// of FileCache.
void StartWebResources()
{
    WebResources::CreateInstance().Initialize(FileCache::Instance());
}

// Publishes the module as AppRating's instance as soon as it is created. StartAppRating
// dereferences that instance, so this must have run before it. The same object goes back to the
// initializer as the module's status.
IModuleStatus& CreateAppRating()
{
    AppRatingModule& rating = AppRatingModule::CreateInstance();
    AppRating::SetInstance(rating);
    return rating;
}

void StartAppRating()
{
    AppRating::Instance()->Initialize(AppDeclinationManager::Required().IsGameHandlingAppRatingManually,
                                      EventManager::Instance());
}

void StartFacebook()
{
    FacebookManager::CreateInstance().Initialize();
}

// Uses the FacebookManager that StartFacebook creates, as StartAnalytics does too, so both rows
// belong after its row.
void StartDefaultFrameworks()
{
    DefaultFrameworks::CreateInstance().Initialize(FacebookManager::Instance());
}

void StartAnalytics()
{
    Analytics::Initialize(RemoteConfig::Instance(), FacebookManager::Instance());
}

// The module is initialized even when the game handles notifications itself: the flag is passed
// on, not decided here. Sharing differs, since its flag skips the initialization.
void StartLocalNotifications()
{
    const auto& app = AppDeclinationManager::Required();
    LocalNotifications::Instance()->Initialize(app.IsGameHandlingNotificationsManually, app.NotificationTitle,
                                               app.NotificationDefinitions);
}

void StartDataCloud()
{
    DataCloud::CreateInstance().Initialize();
}

// An empty text means that there is nothing to remark.
std::string DataCloudRemark()
{
    return DataCloud::NativeCloudEnabled() ? "" : "NativeCloud Disabled";
}

// Builds on DataCloud and, through NewTimeProvider, on OnlineTime. Both have their rows before
// this one.
void StartInventory()
{
    Inventory::CreateInstance().Initialize(DataCloud::CreateInstance(), NewTimeProvider(), RemoteConfig::Instance());
}

void StartStore()
{
    StoreModule& store = StoreModule::CreateInstance();
    store.Initialize(Inventory::CreateInstance(), RemoteConfig::Instance());
    // Published last: if Initialize throws, Store is not given a module that has not finished
    // starting.
    Store::SetInstance(store);
}

void StartCustomEvents()
{
    CustomEventLib::CreateInstance().Initialize(RemoteConfig::Instance(), std::make_shared<CustomEventsDataProvider>(),
                                                DefaultFrameworks::CreateInstance(), EventManager::Instance());
}

void StartCrossPromo()
{
    // The configuration is a pointer that may be null, and the call below dereferences it. The
    // exception names the cause instead. StartAds passes the same pointer on as it is.
    if (!TesselConfig::Instance())
        throw CrossPromoException("The framework's configuration is missing");
    CrossPromo::FollowRemoteConfig(*TesselConfig::Instance(), RemoteConfig::Instance());
}

// Reads from many sides at once: the app's declination, remote configuration, custom events,
// tracking consent, the framework's configuration and the mediator for core events. The row of
// CustomEventLib stands before this one.
void StartAds()
{
    Ads::Instance()->Initialize(AppDeclinationManager::Required(), RemoteConfig::Instance(),
                                CustomEventLib::CreateInstance(), AttManager::Instance(), TesselConfig::Instance(),
                                MediatorLocator::Resolve<ICoreEvent>());
}

void StartAiLogger()
{
    AiLogger::CreateInstance().Initialize();
}

} // namespace

void RegisterModules(TesselInitializer& initializer)
{
    // Rows depend on earlier ones: OnlineTime comes before FileCache and Inventory, FileCache
    // before WebResources, and FacebookManager before DefaultFrameworks and Analytics. Position
    // alone does not settle it, because a row may name its pass: Store is written above
    // CustomEventLib but belongs to Pass::Second. A field left out keeps ModuleInfo's default, and
    // the fields given must follow the order in which ModuleInfo declares them.
    const TesselInitializer::ModuleInfo modules[] = {
        {.Name = "ANRWatchCat", .Initialize = StartAnrWatchCat},
        {.Name = "InAppUpdates", .Initialize = StartInAppUpdates},
        {.Name = "OnlineTime", .Initialize = OnlineTime::Create},
        {.Name = "NativeSharing", .Initialize = StartNativeSharing},
        {.Name = "Native logger", .Initialize = StartNativeLogger},
        {.Name = "FileCache", .CreateInstance = FileCache::CreateInstance, .Initialize = StartFileCache},
        {.Name = "WebResources", .CreateInstance = WebResources::CreateInstance, .Initialize = StartWebResources},
        {.Name = "AppRating", .CreateInstance = CreateAppRating, .Initialize = StartAppRating},
        {.Name = "FacebookManager", .Initialize = StartFacebook},
        {.Name = "DefaultFrameworks",
         .Initialize = StartDefaultFrameworks,
         .StatusProvider = DefaultFrameworks::Instance},
        {.Name = "Analytics", .Initialize = StartAnalytics, .StatusProvider = Analytics::ModuleSatatusProvider},
        {.Name = "LocalNotifications", .Initialize = StartLocalNotifications},
        {.Name = "DataCloud",
         .Initialize = StartDataCloud,
         .StatusProvider = DataCloud::Instance,
         .ModuleMessageProvider = DataCloudRemark},
        {.Name = "Inventory", .Initialize = StartInventory, .StatusProvider = Inventory::Instance},
        {.Name = "Store", .RunsIn = TesselInitializer::Pass::Second, .Initialize = StartStore},
        {.Name = "Sharing", .RunsIn = TesselInitializer::Pass::Second, .Initialize = StartSharing},
        {.Name = "CrossPromo",
         .RunsIn = TesselInitializer::Pass::Second,
         .CreateInstance = CrossPromo::CreateInstance,
         .Initialize = StartCrossPromo},
        {.Name = "CustomEventLib", .CreateInstance = CustomEventLib::CreateInstance, .Initialize = StartCustomEvents},
        {.Name = "Ads", .RunsIn = TesselInitializer::Pass::Second, .Initialize = StartAds},
        {.Name = "AiLogger", .CreateInstance = AiLogger::CreateInstance, .Initialize = StartAiLogger},
    };
    // Adds the rows from top to bottom, so the table's order is the order of registration.
    for (const auto& module : modules)
        initializer.AddModule(module);
}

} // namespace Canasta
