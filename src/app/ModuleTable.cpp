#include "app/ModuleTable.h"

#include "Tessel/Modules/AnrWatchCat/AnrWatchCatController.h"
#include "Tessel/Modules/FileCache/FileCache.h"
#include "Tessel/Modules/Firebase/RemoteConfig/RemoteConfig.h"
#include "Tessel/Modules/OnlineTime/OnlineTime.h"
#include "Tessel/Modules/WebResources/WebResources.h"
#include "Tessel/device/NativeLogger.h"
#include "Tessel/startup/TesselInitializer.h"

namespace Canasta
{
namespace
{

using namespace Tessel;

std::shared_ptr<const ITimeProvider> NewTimeProvider()
{
    return std::make_shared<TimeProvider>(*OnlineTime::Instance());
}

void StartAnrWatchCat()
{
    AnrWatchCatController::Instance().Initialize(RemoteConfig::Instance());
}

void StartNativeLogger()
{
    ServiceLocator<INativeLogger>::SetInstance(NativeLoggerFactory::CreateImplementation());
}

void StartFileCache()
{
    FileCache::CreateInstance().Initialize(NewTimeProvider());
}

void StartWebResources()
{
    WebResources::CreateInstance().Initialize(FileCache::Instance());
}

} // namespace

void RegisterModules(TesselInitializer& initializer)
{
    const TesselInitializer::ModuleInfo modules[] = {
        {.Name = "ANRWatchCat", .Initialize = StartAnrWatchCat},
        {.Name = "OnlineTime", .Initialize = OnlineTime::Create},
        {.Name = "Native logger", .Initialize = StartNativeLogger},
        {.Name = "FileCache", .CreateInstance = FileCache::CreateInstance, .Initialize = StartFileCache},
        {.Name = "WebResources", .CreateInstance = WebResources::CreateInstance, .Initialize = StartWebResources},
    };
    for (const auto& module : modules)
        initializer.AddModule(module);
}

} // namespace Canasta
