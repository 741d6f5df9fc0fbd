#pragma once

#include "Tessel/patterns/Singletons.h"
#include "Tessel/services/IRemoteConfig.h"

namespace Platform
{
class AndroidObject;
}

namespace Tessel
{

struct AnrWatchCatData
{
    static constexpr const char* RemoteConfigKey = "AnrWatchCatConfig";

    bool ShouldInitialize = false;
    int TimeoutCheckDuration = 0;
    int CheckInterval = 0;
    int MaxCallstackDepth = 0;
    int RestartCount = 0;
    int WatchdogMode = 0;
    int ControlFlags = 0;
};
BOOST_DESCRIBE_STRUCT(AnrWatchCatData, (),
                      (ShouldInitialize, TimeoutCheckDuration, CheckInterval, MaxCallstackDepth, RestartCount,
                       WatchdogMode, ControlFlags))

/// Runs Android's watchdog, which writes a report when the app stops responding, as the remote configuration says.
/// It is started at most once in a run.
class AnrWatchCatController final : public Singleton<AnrWatchCatController>, public Engine::Object
{
public:
    static constexpr const char* ClassName = "com.zub.ANRWatchCat";

    void Initialize(IRemoteConfig& remoteConfig);
    /// It has been started in this run, though it may have been stopped since.
    bool IsRunning() const { return _anrWatchCatJClass != nullptr; }
    /// Provokes a hang, if the watchdog is there to see it.
    void TestAnr() const;

private:
    Engine::Routine Apply(const IRemoteConfig& remoteConfig);
    void StartWatchdog(const AnrWatchCatData& settings, const std::string& reportPath);

    Platform::AndroidObject* _anrWatchCatJClass = nullptr;
};

} // namespace Tessel
