#pragma once

#include "platform/firebase/IRemoteConfigSdk.h"

#include <mutex>

namespace Platform
{

/// Its server is the device profile's "remoteConfig", where a value that is not a text stands for its JSON text.
class DesktopRemoteConfig final : public IRemoteConfigSdk
{
public:
    static constexpr const char* Service = "RemoteConfig";

    using Values = std::map<std::string, std::string>;

    DesktopRemoteConfig();

    /// Makes the next fetch ask the server, however recent the last one is.
    void ExpireCache() { _state.fetchTime.reset(); }

    Engine::Routine SetDefaultsAsync(Values defaults) override;
    Engine::Routine FetchAsync(std::chrono::seconds cacheExpiry) override;
    Engine::Task<bool> ActivateAsync() override;
    std::vector<std::string> Keys() const override;
    ConfigValue GetValue(const std::string& key) const override;
    std::optional<ConfigInfo> Info() const override;
    ConfigSettings Settings() const override;

private:
    struct State
    {
        Values fetched;
        Values active;
        std::optional<Engine::DateTime> fetchTime;

        BOOST_DESCRIBE_CLASS(State, (), (fetched, active, fetchTime), (), ())
    };

    bool IsCacheFresh(std::chrono::seconds expiry) const;
    void AskServer();

    /// Guards the defaults and the active values.
    mutable std::mutex _mutex;
    Values _defaults;
    State _state;
    std::optional<LastFetchStatus> _lastFetch;
};

} // namespace Platform
