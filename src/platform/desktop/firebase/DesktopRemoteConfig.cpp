/*
 * Keeps three layers of settings: values fetched from the profile, the active copy that readers
 * see, and the defaults behind it. FetchAsync fills the first layer, and nothing changes for
 * readers until ActivateAsync copies it to the second. Fetched and active values are saved with
 * the fetch time and loaded by the constructor, while the defaults last for the run and must be
 * set again in each.
 */
#include "platform/desktop/firebase/DesktopRemoteConfig.h"

#include "engine/Runtime.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/SdkCalls.h"

namespace Platform
{

DesktopRemoteConfig::DesktopRemoteConfig() : _state(DesktopDevice::Current().LoadState<State>(Service)) {}

Engine::Routine DesktopRemoteConfig::SetDefaultsAsync(Values defaults)
{
    co_await TakeRequest(Service, "SetDefaults", defaults);
    const std::scoped_lock lock(_mutex);
    // The new defaults replace the old ones as a whole; they are not merged.
    _defaults = std::move(defaults);
}

Engine::Routine DesktopRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiry)
{
    _lastFetch = LastFetchStatus::Pending;
    try
    {
        co_await TakeRequest(Service, "Fetch", cacheExpiry.count());
        // With a fresh cache the fetch succeeds without a server, even offline.
        if (!IsCacheFresh(cacheExpiry))
            AskServer();
        _lastFetch = LastFetchStatus::Success;
    }
    catch (const SdkError&)
    {
        _lastFetch = LastFetchStatus::Failure;
        // Thrown on so that the awaiting caller learns of the failure, which Info also reports
        // from now on.
        throw;
    }
}

Engine::Task<bool> DesktopRemoteConfig::ActivateAsync()
{
    co_await TakeRequest(Service, "Activate");
    // False means that nothing new was there. As activation copies the values, a second call
    // without a fetch between ends here.
    if (_state.active == _state.fetched)
        co_return false;

    {
        const std::scoped_lock lock(_mutex);
        _state.active = _state.fetched;
    }
    DesktopDevice::Current().SaveState(Service, _state);
    co_return true;
}

std::vector<std::string> DesktopRemoteConfig::Keys() const
{
    const std::scoped_lock lock(_mutex);
    Values all = _state.active;
    // Inserting into a map leaves existing keys alone, so a key in both layers is listed once. The
    // result is sorted.
    all.insert(_defaults.begin(), _defaults.end());
    const auto keys = std::views::keys(all);
    return {keys.begin(), keys.end()};
}

ConfigValue DesktopRemoteConfig::GetValue(const std::string& key) const
{
    const std::scoped_lock lock(_mutex);
    if (const auto remote = _state.active.find(key); remote != _state.active.end())
        return {remote->second, ValueSource::RemoteValue};
    if (const auto fallback = _defaults.find(key); fallback != _defaults.end())
        return {fallback->second, ValueSource::DefaultValue};
    return {};
}

std::optional<ConfigInfo> DesktopRemoteConfig::Info() const
{
    if (!_lastFetch)
        return std::nullopt;

    // Invalid is the reason given when there was no failure, also while a fetch is pending.
    const bool failed = _lastFetch == LastFetchStatus::Failure;
    return ConfigInfo{.LastFetchStatus = *_lastFetch,
                      .FetchTime = _state.fetchTime,
                      .LastFetchFailureReason = failed ? FetchFailureReason::Error : FetchFailureReason::Invalid};
}

ConfigSettings DesktopRemoteConfig::Settings() const
{
    return {.FetchTimeout = std::chrono::minutes(1), .MinimumFetchInterval = std::chrono::hours(12)};
}

bool DesktopRemoteConfig::IsCacheFresh(std::chrono::seconds expiry) const
{
    const Engine::DateTime now = Engine::UtcNow();
    // A fetch time in the future, as after the clock was set back, counts as stale. With an expiry
    // of 3600 seconds, a fetch at 10:00:00 is fresh at 10:59:59 and stale at 11:00:00; an expiry
    // of zero always asks the server.
    return _state.fetchTime && *_state.fetchTime <= now && now - *_state.fetchTime < expiry;
}

void DesktopRemoteConfig::AskServer()
{
    if (!Engine::IsOnline())
        throw SdkError("The server cannot be reached");

    DesktopDevice& device = DesktopDevice::Current();
    // Cleared only once the server is known to be reachable, so a failed fetch keeps the old
    // values. Without clearing, keys deleted from the profile would live on.
    _state.fetched.clear();
    for (const auto& [key, value] : device.GetProfile().remoteConfig.items())
        _state.fetched[key] = value.is_string() ? value.get<std::string>() : Engine::PrintJson(value);
    _state.fetchTime = Engine::UtcNow();
    device.SaveState(Service, _state);
}

} // namespace Platform
