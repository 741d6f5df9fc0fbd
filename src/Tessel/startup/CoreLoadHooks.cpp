#include "Tessel/startup/CoreLoadHooks.h"

#include "Tessel/events/Mediator.h"
#include "Tessel/installation/InstallationInfo.h"
#include "Tessel/persistence/DataCacheIntMigrator.h"
#include "Tessel/threading/ThreadManager.h"
#include "Tessel/ui/QmlServices.h"
#include "engine/Runtime.h"

namespace Tessel
{

void AddCoreLoadHooks(Engine::Runtime& runtime)
{
    using enum Engine::LoadPhase;
    runtime.AddLoadHook(AfterCodeLoaded, ThreadManager::InitializeAfterAssembliesLoaded);
    runtime.AddLoadHook(AfterCodeLoaded, DataCacheIntMigrator::MigrateData);
    runtime.AddLoadHook(AfterCodeLoaded, MediatorLocator::RegisterCoreMediator);
    runtime.AddLoadHook(AfterCodeLoaded, InstallQmlServices);
    runtime.AddLoadHook(BeforeFirstScene, InstallationInfo::Initialize);
    runtime.AddLoadHook(AfterFirstScene, ThreadManager::InitializeAfterSceneLoad);
}

} // namespace Tessel
