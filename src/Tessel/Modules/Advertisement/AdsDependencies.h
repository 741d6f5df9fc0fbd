// What advertising waits for before it starts.
#pragma once

#include "Tessel/Modules/Consent/Att/IAttManager.h"
#include "Tessel/services/IRemoteConfig.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <vector>

namespace Tessel
{

inline constexpr std::chrono::milliseconds AdsPollInterval{100};

/// A gate. It listens from the moment it is made, so gates that are awaited in turn still wait side by side.
class IAdsDependency : public Engine::Object
{
public:
    Engine::Routine IsReadyAsync() const
    {
        co_await Engine::Until([this] { return _isOpen; }, AdsPollInterval);
    }

protected:
    template <class... Args>
    IAdsDependency(bool isOpen, Engine::Event<Args...>& opening) : _isOpen(isOpen)
    {
        opening.Subscribe(*this, [this](const Args&...) { _isOpen = true; });
    }

private:
    bool _isOpen;
};

struct AttDependency final : IAdsDependency
{
    explicit AttDependency(IAttManager& att) : IAdsDependency(att.IsAttAnswered(), att.OnAttStatusChanged) {}
};

/// A fetch that fails opens it too.
struct RemoteConfigDependency final : IAdsDependency
{
    explicit RemoteConfigDependency(IRemoteConfig& remoteConfig)
        : IAdsDependency(remoteConfig.HasFetchEnded(), remoteConfig.OnConfigFetched)
    {
    }
};

class DependencyHandler
{
public:
    void AddDependency(std::unique_ptr<IAdsDependency> dependency) { _dependencies.push_back(std::move(dependency)); }

    Engine::Routine AreDependenciesReadyAsync() const
    {
        for (const auto& dependency : _dependencies)
            co_await dependency->IsReadyAsync();
    }

private:
    std::vector<std::unique_ptr<IAdsDependency>> _dependencies;
};

} // namespace Tessel
