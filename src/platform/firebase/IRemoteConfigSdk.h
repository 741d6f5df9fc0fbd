#pragma once

#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"
#include "platform/firebase/ConfigValue.h"

#include <map>
#include <optional>

namespace Platform
{

enum class LastFetchStatus
{
    Success,
    Failure,
    Pending
};
BOOST_DESCRIBE_ENUM(LastFetchStatus, Success, Failure, Pending)

enum class FetchFailureReason
{
    Invalid,
    Throttled,
    Error
};
BOOST_DESCRIBE_ENUM(FetchFailureReason, Invalid, Throttled, Error)

struct ConfigInfo
{
    Platform::LastFetchStatus LastFetchStatus = LastFetchStatus::Pending;
    /// Of the last fetch that reached the server.
    std::optional<Engine::DateTime> FetchTime;
    FetchFailureReason LastFetchFailureReason = FetchFailureReason::Invalid;
    Engine::DateTime ThrottledEndTime{};
};

struct ConfigSettings
{
    std::chrono::milliseconds FetchTimeout{};
    std::chrono::milliseconds MinimumFetchInterval{};
};

/// Values from the server over defaults from the app. Fetched values count only once they are activated, and then stay
/// active from run to run. A request that fails throws.
class IRemoteConfigSdk
{
public:
    virtual ~IRemoteConfigSdk() = default;

    virtual Engine::Routine SetDefaultsAsync(std::map<std::string, std::string> defaults) = 0;
    /// Asks the server, unless it has answered within `cacheExpiry`.
    virtual Engine::Routine FetchAsync(std::chrono::seconds cacheExpiry) = 0;
    /// Tells whether anything changed.
    virtual Engine::Task<bool> ActivateAsync() = 0;

    /// Any thread may call these two.
    virtual std::vector<std::string> Keys() const = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;

    /// None before the first fetch of the run.
    virtual std::optional<ConfigInfo> Info() const = 0;
    virtual ConfigSettings Settings() const = 0;
};

} // namespace Platform
