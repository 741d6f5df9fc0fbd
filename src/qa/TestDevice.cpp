/*
 * Decides whether this device has QA access and passes the answer to crash reports, analytics and
 * subscribers. The first call of Instance starts the following of the services on the main thread;
 * after that, a new token or a fetched configuration is stored and the status is worked out again.
 * IsEnabled computes the answer anew on each call and remembers the last one only to notice a
 * change.
 */
#include "qa/TestDevice.h"

#include "Tessel/device/DeviceApps.h"
#include "Tessel/diagnostics/CrashReports.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/services/DeserializedRemoteConfigExtensions.h"
#include "Tessel/services/IFirebaseAnalytics.h"
#include "Tessel/services/IFirebaseInstallations.h"
#include "engine/io/PreferenceStore.h"
#include "engine/text/Text.h"

namespace Tessel
{

using Engine::BoolText;

TestDevice::TestDevice()
    : _isDebugByBuildSettings(Debug::IsDebugBuild()),
      _isDebugDisabledByUser(Engine::Prefs().GetInt(DebugDisabledKey) == 1)
{
}

TestDevice& TestDevice::Instance()
{
    // The services may ask for the instance in turn, so it reaches out to them only when it exists.
    auto& device = Engine::PerRun<TestDevice>();
    // The exchange lets exactly one caller past, and a service that calls Instance while it is
    // being followed returns here instead of starting over. A caller off the main thread may get
    // the device before its token and configuration have been read.
    if (device._isStarted.exchange(true))
        return device;

    if (Engine::Runtime& runtime = Engine::Runtime::Current(); runtime.IsMainThread())
        device.FollowServices();
    else
        runtime.Post([&device] { device.FollowServices(); });
    return device;
}

bool TestDevice::IsEnabled()
{
    const bool answer = IsTestDevice();
    std::unique_lock lock(_mutex);
    // The first answer counts as a change even when it is false, because the empty optional
    // differs from both values.
    const bool hasChanged = std::exchange(_isTestDevice, answer) != answer;
    // Unlocked before the event is raised, as a subscriber that calls IsEnabled would otherwise
    // wait for a mutex its own thread holds.
    lock.unlock();

    if (hasChanged)
        OnStatusChanged.Raise(answer);
    return answer;
}

void TestDevice::SetToken(const std::string& token)
{
    {
        const std::scoped_lock lock(_mutex);
        _firebaseToken = token;
    }
    UpdateTestDeviceStatus();
}

Engine::RoutineHandle TestDevice::UpdateConfigAsync()
{
    return StartRoutine(*this, ReadConfig());
}

void TestDevice::FollowServices()
{
    UpdateTestDeviceStatus();
    UpdateConfigAsync();
    if (auto* remoteConfig = ServiceLocator<IRemoteConfig>::Instance())
        remoteConfig->OnConfigFetched.Subscribe(*this, [this] { UpdateConfigAsync(); });
    if (auto* installations = ServiceLocator<IFirebaseInstallations>::Instance())
    {
        installations->OnTokenReady.Subscribe(*this, &TestDevice::SetToken);
        // Read after subscribing, so a token that was ready earlier is not missed.
        if (const std::optional<std::string> token = installations->Token())
            SetToken(*token);
    }
}

Engine::Routine TestDevice::ReadConfig()
{
    auto* remoteConfig = ServiceLocator<IRemoteConfig>::Instance();
    if (!remoteConfig)
        co_return;

    const std::optional<Data> section =
        co_await DeserializedRemoteConfigExtensions::DeserializeAsync<Data>(*remoteConfig, DebugMenuConfigKey, "DBG");
    {
        const std::scoped_lock lock(_mutex);
        // A section that yields no value empties the list, so a device that was listed loses this
        // ground for access.
        _data = section.value_or(Data());
    }
    UpdateTestDeviceStatus();
}

void TestDevice::UpdateTestDeviceStatus()
{
    CrashReports::SetCustomKey(DebugDeviceKey, BoolText(IsEnabled()));
    if (auto* analytics = ServiceLocator<IFirebaseAnalytics>::Instance())
        analytics->SetUserPropertyAsync(TestDeviceUserProperty, BoolText(IsEnabled()));
    Debug::Log("DebugMenuRemoteConfig. LocalDevice Debug Status: " + BoolText(IsEnabled()), Engine::Color{0, 1, 1}, "");
}

bool TestDevice::IsTestDevice()
{
    if (_isDebugDisabledByUser)
        return false;

    try
    {
        // Both checks run before the || below, so the log line can show all three grounds even
        // when the first one is enough.
        const bool hasTestApp = IsTestAppInstalled();
        const bool isListed = IsTokenPresentInRemoteConfig();
        Debug::LogFormat("[DBG] IsDebugDevice: {0}, {1}, {2}", BoolText(_isDebugByBuildSettings), BoolText(hasTestApp),
                         BoolText(isListed));
        return _isDebugByBuildSettings || hasTestApp || isListed;
    }
    catch (const std::exception& error)
    {
        Debug::LogHandledException(HandledException(error));
        return false;
    }
}

bool TestDevice::IsTestAppInstalled()
{
    std::unique_lock lock(_mutex);
    if (!_isTestAppInstalled)
    {
        // Two threads may both get here and ask, which costs only a second query. The stored
        // answer then serves for the rest of the run.
        lock.unlock();
        const bool isInstalled = DeviceApps::IsInstalled(DeviceApps::TestAppId());
        lock.lock();
        _isTestAppInstalled = isInstalled;
    }
    return *_isTestAppInstalled;
}

bool TestDevice::IsTokenPresentInRemoteConfig() const
{
    const std::scoped_lock lock(_mutex);
    // Without the check for empty, a blank entry in the list would match a device that has no
    // token yet.
    return !_firebaseToken.empty() && std::ranges::count(_data.EnabledDebugDeviceTokenIDs, _firebaseToken) > 0;
}

} // namespace Tessel
