#pragma once

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "platform/firebase/ConfigValue.h"

namespace Tessel
{

/// Values that the server can change after a release. Modules read theirs as typed sections, through
/// DeserializedRemoteConfigExtensions.
class IRemoteConfig
{
public:
    static constexpr std::chrono::milliseconds AwaitReadyTime{100};

    enum class Status
    {
        Idle,
        SettingDefaults,
        /// Also when setting them failed.
        DefaultsSet,
        Fetching,
        FetchingError,
        Activating,
        ActivationError,
        Fetched
    };

    using ConfigValue = Platform::ConfigValue;

    virtual ~IRemoteConfig() = default;

    /// Raised on the main thread when a fetch has ended, well or badly, in one step with the change of status.
    Engine::Event<> OnConfigFetched;

    /// Sets the defaults. Never throws.
    virtual Engine::Routine InitializeAsync() = 0;
    /// Fetches and activates the server's values. Never throws.
    virtual Engine::Routine BringOnlineAsync() = 0;
    virtual std::chrono::seconds ConfigCache() const = 0;

    /// Any thread may ask these three.
    virtual Status GetStatus() const = 0;
    /// The defaults are in place.
    bool IsReady() const { return GetStatus() > Status::SettingDefaults; }
    /// The values will not change until the next fetch.
    bool HasFetchEnded() const;

    /// Has no time-out.
    Engine::Routine IsReadyAsync(std::chrono::milliseconds delay = AwaitReadyTime) const;
    /// Runs the action now if the fetch has ended, and after every fetch from now on.
    Engine::SubscriptionId AfterEveryFetch(const Engine::Object& owner, Engine::Action action);
    /// Runs the action just once, now, if the fetch has ended. Otherwise runs it after that fetch and every later one.
    void WhenFetched(const Engine::Object& owner, Engine::Action action);

    // Whatever is active at this moment.
    virtual std::vector<std::string> Keys() const = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    ConfigValue operator[](const std::string& key) const { return GetValue(key); }
    bool GetBoolean(const std::string& key) const { return GetValue(key).BooleanValue(); }
    std::string GetString(const std::string& key) const { return GetValue(key).StringValue; }
    std::int64_t GetLong(const std::string& key) const { return GetValue(key).LongValue(); }
    double GetDouble(const std::string& key) const { return GetValue(key).DoubleValue(); }
    std::vector<std::uint8_t> GetByteArray(const std::string& key) const { return GetValue(key).ByteArrayValue(); }

    // These wait for the defaults, not for the fetch.
    Engine::Task<ConfigValue> GetValueAsync(std::string key) const;
    Engine::Task<bool> GetBooleanAsync(std::string key) const;
    Engine::Task<std::string> GetStringAsync(std::string key) const;
    Engine::Task<std::int64_t> GetLongAsync(std::string key) const;
    Engine::Task<double> GetDoubleAsync(std::string key) const;
    Engine::Task<std::vector<std::uint8_t>> GetByteArrayAsync(std::string key) const;

    BOOST_DESCRIBE_NESTED_ENUM(Status, Idle, SettingDefaults, DefaultsSet, Fetching, FetchingError, Activating,
                               ActivationError, Fetched)
};

} // namespace Tessel
