/*
 * Starts or stops the Android watchdog to match the remote settings. Initialize runs Apply at once
 * and again after a fetch; Apply awaits the settings and compares them with IsRunning, which rests
 * on the class pointer that StartWatchdog fills. In the editor nothing is subscribed, so that
 * pointer stays null.
 */
#include "Tessel/Modules/AnrWatchCat/AnrWatchCatController.h"

#include "Tessel/device/Native.h"
#include "Tessel/services/DeserializedRemoteConfigExtensions.h"
#include "engine/io/FileSystem.h"
#include "platform/android/AndroidBridge.h"

namespace Tessel
{
namespace
{

std::string NewReportPath()
{
    // The tick count since MinDate gives reports from different moments different names.
    return fmt::format("{0}/nr_{1}.dat", Engine::DataFolder().string(), (Engine::UtcNow() - Engine::MinDate).count());
}

// The watchdog only needs something to call, to learn that the app still answers.
Platform::AndroidRef NewProxyCallback()
{
    Platform::AndroidRef proxy = Platform::MakeProxy("com.zub.ProxyCallback");
    proxy->Define("cb", [] {});
    return proxy;
}

} // namespace

void AnrWatchCatController::Initialize(IRemoteConfig& remoteConfig)
{
    if (Native::IsEditor())
        return;

    // The configuration is captured by reference, so it must outlive the subscription.
    const auto apply = [this, &remoteConfig] { Engine::StartRoutine(*this, Apply(remoteConfig)); };
    apply();
    remoteConfig.OnConfigFetched.Subscribe(*this, apply);
}

void AnrWatchCatController::TestAnr() const
{
    if (_anrWatchCatJClass)
        _anrWatchCatJClass->Call("createANR");
}

Engine::Routine AnrWatchCatController::Apply(const IRemoteConfig& remoteConfig)
{
    const std::string reportPath = NewReportPath();
    const auto settings = co_await DeserializedRemoteConfigExtensions::DeserializeAsync<AnrWatchCatData>(
        remoteConfig, AnrWatchCatData::RemoteConfigKey, "ANR");
    if (!settings)
        co_return;

    // The exit call leaves the pointer set, so a later fetch that asks for the watchdog again
    // finds IsRunning true and starts nothing. A fetch that changes just the numbers has no effect
    // on a started watchdog either.
    if (settings->ShouldInitialize && !IsRunning())
        StartWatchdog(*settings, reportPath);
    else if (!settings->ShouldInitialize && IsRunning())
        _anrWatchCatJClass->Call("exit");
}

void AnrWatchCatController::StartWatchdog(const AnrWatchCatData& settings, const std::string& reportPath)
{
    _anrWatchCatJClass = &Platform::Android().Class(ClassName);
    // The plug-in takes the restart count twice.
    _anrWatchCatJClass->Call("initAnr", settings.TimeoutCheckDuration, settings.CheckInterval, 0,
                             settings.MaxCallstackDepth, settings.RestartCount, settings.RestartCount,
                             settings.ControlFlags, reportPath, "1");
    _anrWatchCatJClass->Call("InvokeProxyCB", NewProxyCallback());
    _anrWatchCatJClass->Call("enable", settings.WatchdogMode);
}

} // namespace Tessel
