#pragma once

#include "Tessel/patterns/Singletons.h"
#include "Tessel/services/IRemoteConfig.h"

#include <atomic>

namespace Tessel
{

/// The remote configuration, over Firebase's SDK. It does not start itself: the attribution mediator sets the defaults
/// and later releases the one fetch of the run.
class RemoteConfig final : public IRemoteConfig, public Singleton<RemoteConfig>
{
public:
    static constexpr std::chrono::hours ProductionConfigCache{8};
    static constexpr std::chrono::hours DebugConfigCache{0};

    Engine::Routine InitializeAsync() override;
    Engine::Routine BringOnlineAsync() override;
    std::chrono::seconds ConfigCache() const override;
    Status GetStatus() const override { return _status; }
    std::vector<std::string> Keys() const override;
    ConfigValue GetValue(const std::string& key) const override;

private:
    Engine::Task<Status> FetchAndActivate();

    std::atomic<Status> _status = Status::Idle;
};

} // namespace Tessel
