#include "Tessel/services/IRemoteConfig.h"

namespace Tessel
{
namespace
{

template <class T>
Engine::Task<T> ReadWhenReady(const IRemoteConfig& config, T (IRemoteConfig::*read)(const std::string&) const,
                              std::string key)
{
    co_await config.IsReadyAsync();
    co_return (config.*read)(key);
}

} // namespace

bool IRemoteConfig::HasFetchEnded() const
{
    const Status status = GetStatus();
    return status == Status::FetchingError || status == Status::ActivationError || status == Status::Fetched;
}

Engine::Routine IRemoteConfig::IsReadyAsync(std::chrono::milliseconds delay) const
{
    co_await Engine::Until([this] { return IsReady(); }, delay);
}

Engine::SubscriptionId IRemoteConfig::AfterEveryFetch(const Engine::Object& owner, Engine::Action action)
{
    const Engine::SubscriptionId subscription = OnConfigFetched.Subscribe(owner, action);
    if (HasFetchEnded())
        action();
    return subscription;
}

void IRemoteConfig::WhenFetched(const Engine::Object& owner, Engine::Action action)
{
    if (HasFetchEnded())
        action();
    else
        OnConfigFetched.Subscribe(owner, std::move(action));
}

Engine::Task<Platform::ConfigValue> IRemoteConfig::GetValueAsync(std::string key) const
{
    return ReadWhenReady(*this, &IRemoteConfig::GetValue, std::move(key));
}

Engine::Task<bool> IRemoteConfig::GetBooleanAsync(std::string key) const
{
    return ReadWhenReady(*this, &IRemoteConfig::GetBoolean, std::move(key));
}

Engine::Task<std::string> IRemoteConfig::GetStringAsync(std::string key) const
{
    return ReadWhenReady(*this, &IRemoteConfig::GetString, std::move(key));
}

Engine::Task<std::int64_t> IRemoteConfig::GetLongAsync(std::string key) const
{
    return ReadWhenReady(*this, &IRemoteConfig::GetLong, std::move(key));
}

Engine::Task<double> IRemoteConfig::GetDoubleAsync(std::string key) const
{
    return ReadWhenReady(*this, &IRemoteConfig::GetDouble, std::move(key));
}

Engine::Task<std::vector<std::uint8_t>> IRemoteConfig::GetByteArrayAsync(std::string key) const
{
    return ReadWhenReady(*this, &IRemoteConfig::GetByteArray, std::move(key));
}

} // namespace Tessel
