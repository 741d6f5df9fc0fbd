/*
 * Collects the entries from one provider, has another sort them, and deals them out in rotation. A
 * status records how the latest build went, and IfReady hands out the module only when that build
 * succeeded.
 */
#include "Tessel/Modules/CrossPromotion/CrossPromo.h"

#include "Tessel/diagnostics/Debug.h"
#include "Tessel/services/IRemoteConfig.h"

namespace Tessel
{

CrossPromo::Builder& CrossPromo::Builder::SetResourceProvider(std::shared_ptr<const IResourceProvider> provider)
{
    _resourceProvider = std::move(provider);
    return *this;
}

CrossPromo::Builder& CrossPromo::Builder::SetSortingProvider(std::shared_ptr<const ISortingProvider> provider)
{
    _sortingProvider = std::move(provider);
    return *this;
}

CrossPromo& CrossPromo::Builder::Initialize() const
{
    CrossPromo& module = CreateInstance();
    module.Initialize(_resourceProvider, _sortingProvider);
    return module;
}

void CrossPromo::FollowRemoteConfig(const TesselConfig& config, IRemoteConfig& remoteConfig)
{
    // Holds both arguments by reference and runs again on every fetch, so they must live as long
    // as the subscription.
    const auto build = [&config, &remoteConfig] {
        Builder()
            .SetResourceProvider(std::make_shared<LocalAssetResourceProvider>(config))
            .SetSortingProvider(std::make_shared<RemoteConfigSortingProvider>(remoteConfig))
            .Initialize();
    };
    remoteConfig.OnConfigFetched.Subscribe(CreateInstance(), build);
    // The first build does not wait for a fetch.
    build();
}

CrossPromo* CrossPromo::IfReady()
{
    CrossPromo* module = Instance();
    return module && module->IsReady() ? module : nullptr;
}

void CrossPromo::Initialize(std::shared_ptr<const IResourceProvider> resourceProvider,
                            std::shared_ptr<const ISortingProvider> sortingProvider)
{
    // Checked before anything is changed, so a refused call leaves the earlier providers, entries
    // and status as they were.
    if (!resourceProvider || !sortingProvider)
        throw std::invalid_argument("CrossPromo needs a resource provider and a sorting provider");

    _resourceProvider = std::move(resourceProvider);
    _sortingProvider = std::move(sortingProvider);
    SetStatus(ModuleStatus::Initializing);
    try
    {
        // When either provider throws, the assignment is not reached and the previous entries
        // remain.
        _entries = _sortingProvider->Sort(_resourceProvider->Entries());
        SetStatus(ModuleStatus::Ready);
    }
    catch (const CrossPromoException& failure)
    {
        Debug::LogWarning(Engine::Describe(failure));
        SetStatus(ModuleStatus::Error);
    }
}

std::optional<GameEntry> CrossPromo::NextEntry()
{
    if (_entries.empty())
        return std::nullopt;
    // With three entries the counter values 0, 1, 2, 3 pick the entries 0, 1, 2, 0. A rebuild does
    // not reset the counter, so the rotation carries on over the new list.
    return _entries[_rotationCounter++ % _entries.size()];
}

} // namespace Tessel
