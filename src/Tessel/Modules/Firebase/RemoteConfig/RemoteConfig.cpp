/*
 * Carries the configuration through its two stages, setting the defaults and then fetching and
 * activating remote values, and records the progress in _status. SDK failures are logged here and
 * do not reach the caller. Keys and GetValue ask the SDK directly, whatever the status.
 */
#include "Tessel/Modules/Firebase/RemoteConfig/RemoteConfig.h"

#include "Tessel/Modules/Firebase/RemoteConfig/RemoteConfigDefaults.h"
#include "Tessel/diagnostics/Debug.h"
#include "platform/Sdk.h"
#include "platform/firebase/IRemoteConfigSdk.h"
#include "qa/TestDevice.h"

namespace Tessel
{
namespace
{

Platform::IRemoteConfigSdk& Sdk()
{
    return Platform::Sdk<Platform::IRemoteConfigSdk>();
}

} // namespace

Engine::Routine RemoteConfig::InitializeAsync()
{
    _status = Status::SettingDefaults;
    try
    {
        const RemoteConfigDefaults* defaults = RemoteConfigDefaults::Instance();
        // Thrown so that a missing asset takes the same logged path as a failing SDK.
        if (!defaults)
            throw std::runtime_error("The remote configuration's defaults are missing");
        co_await Sdk().SetDefaultsAsync(defaults->AsDictionaryStringObject());
    }
    catch (const std::exception& exception)
    {
        Debug::LogException(HandledException(exception));
    }
    _status = Status::DefaultsSet;
}

Engine::Routine RemoteConfig::BringOnlineAsync()
{
    Debug::LogBreadcrumb(*this, "BringOnlineAsync");

    // Nothing may come between these two, or a module could see the old status and still miss the event.
    const Status outcome = co_await FetchAndActivate();
    _status = outcome;
    // Raised after a failed fetch too, so a listener that needs remote values must look at the
    // status.
    OnConfigFetched.RaiseGuarded();
}

Engine::Task<IRemoteConfig::Status> RemoteConfig::FetchAndActivate()
{
    try
    {
        _status = Status::Fetching;
        co_await Sdk().FetchAsync(ConfigCache());
        _status = Status::Activating;
        co_await Sdk().ActivateAsync();
        co_return Status::Fetched;
    }
    catch (const std::exception& exception)
    {
        Debug::LogException(HandledException(exception));
        // The status still names the step that threw: Fetching gives FetchingError, Activating
        // gives ActivationError.
        co_return _status == Status::Fetching ? Status::FetchingError : Status::ActivationError;
    }
}

std::chrono::seconds RemoteConfig::ConfigCache() const
{
    // The hours convert to seconds, so 8 hours is passed on as 28800.
    return TestDevice::Instance().IsEnabled() ? DebugConfigCache : ProductionConfigCache;
}

std::vector<std::string> RemoteConfig::Keys() const
{
    return Sdk().Keys();
}

Platform::ConfigValue RemoteConfig::GetValue(const std::string& key) const
{
    return Sdk().GetValue(key);
}

} // namespace Tessel
