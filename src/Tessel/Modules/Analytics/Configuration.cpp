/*
 * Loads the muted event groups on construction and again after each fetch, replacing the earlier
 * list as a whole.
 */
#include "Tessel/Modules/Analytics/Configuration.h"

#include "Tessel/services/DeserializedRemoteConfigExtensions.h"

namespace Tessel::AnalyticsSystem
{

Configuration::Configuration(IRemoteConfig& remoteConfig) : _remoteConfig(remoteConfig)
{
    const auto read = [this] { Engine::StartRoutine(*this, Read()); };
    remoteConfig.OnConfigFetched.Subscribe(*this, read);
    read();
}

Engine::Routine Configuration::Read()
{
    const auto data =
        co_await DeserializedRemoteConfigExtensions::DeserializeAsync<Data>(_remoteConfig, ConfigKey, "RC");
    // Without a usable value the list becomes empty, and no group is muted.
    _data = data.value_or(Data());
}

} // namespace Tessel::AnalyticsSystem
