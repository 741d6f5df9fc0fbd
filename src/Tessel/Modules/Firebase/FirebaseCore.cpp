#include "Tessel/Modules/Firebase/FirebaseCore.h"

#include "Tessel/Modules/Firebase/Analytics/FirebaseAnalytics.h"
#include "Tessel/Modules/Firebase/Crashlytics/FirebaseCrashlytics.h"
#include "Tessel/Modules/Firebase/FirebaseCoreComponent.h"
#include "Tessel/Modules/Firebase/Installations/FirebaseInstallations.h"
#include "Tessel/Modules/Firebase/RemoteConfig/RemoteConfig.h"
#include "Tessel/device/Native.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/events/EventManager.h"
#include "Tessel/threading/ThreadManager.h"
#include "platform/Sdk.h"

namespace Tessel
{
namespace
{

using Platform::IFirebaseAppSdk;

Engine::Routine LoggingFaults(Engine::Routine step)
{
    try
    {
        co_await step;
    }
    catch (const std::exception& exception)
    {
        Debug::LogException(exception);
    }
}

Engine::Routine SetLogLevel()
{
    const bool isDevelopment = Native::IsEditor() || Debug::IsDebugBuild();
    Platform::Sdk<IFirebaseAppSdk>().SetLogLevel(isDevelopment ? FirebaseCore::DevelopmentLogLevel
                                                               : FirebaseCore::ProductionLogLevel);
    co_return;
}

Engine::Routine CheckDependencies()
{
    const Platform::DependencyStatus status = co_await Platform::Sdk<IFirebaseAppSdk>().CheckDependenciesAsync();
    if (status != Platform::DependencyStatus::Available)
        Debug::LogFormat("[Firebase Core] Could not resolve all Firebase dependencies: {0}", Engine::EnumName(status));
}

Engine::Routine AddCrashKeysWhenReady(const IFirebaseCore& core)
{
    co_await Engine::Until([&core] { return core.IsReady(); }, std::chrono::milliseconds(100));
    Engine::Scenes().CreatePersistentObject("FirebaseCore").Add<FirebaseCoreComponent>().SetDependency(core);
}

} // namespace

void FirebaseCore::Initialize()
{
    Engine::StartRoutine(Engine::Runtime::Current(), Instance().InitializeAsync());
}

void FirebaseCore::AfterSceneLoad()
{
    Engine::StartRoutine(Engine::Runtime::Current(), AddCrashKeysWhenReady(Instance()));
}

Engine::Routine FirebaseCore::InitializeAsync()
{
    const std::int64_t firstFrame = Engine::Time().Frame();
    co_await LoggingFaults(SetLogLevel());
    co_await LoggingFaults(CheckDependencies());

    // What follows needs the other load hooks to have run, however soon the check has ended.
    if (Engine::Time().Frame() == firstFrame)
        co_await Engine::NextFrame();
    _isReady = true;

    co_await LoggingFaults(FirebaseCrashlytics::Instance().InitializeAsync(*this));
    co_await LoggingFaults(FirebaseAnalytics::Instance().Initialize(*this));
    co_await LoggingFaults(_remoteConfigMediator.InitializeRemoteConfigAsync(
        RemoteConfig::Instance(), FirebaseAnalytics::Instance(), EventManager::Instance()));
    co_await LoggingFaults(FirebaseInstallations::Instance().InitializeAsync());
}

} // namespace Tessel
