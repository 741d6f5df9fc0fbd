#pragma once

#include "Tessel/Modules/CrossPromotion/ResourceProviders.h"
#include "Tessel/Modules/CrossPromotion/SortingProviders.h"
#include "Tessel/startup/Module.h"

#include <memory>
#include <optional>

namespace Tessel
{

/// The maker's other games, in the order in which they are promoted. Each initialization replaces the list and both
/// providers, so whoever shows an entry keeps a copy of it.
class CrossPromo final : public Module<CrossPromo>
{
public:
    class Builder
    {
    public:
        Builder& SetResourceProvider(std::shared_ptr<const IResourceProvider> provider);
        Builder& SetSortingProvider(std::shared_ptr<const ISortingProvider> provider);
        CrossPromo& Initialize() const;

    private:
        std::shared_ptr<const IResourceProvider> _resourceProvider;
        std::shared_ptr<const ISortingProvider> _sortingProvider;
    };

    /// The app's own database in the remote order: now, and again after every fetch.
    static void FollowRemoteConfig(const TesselConfig& config, IRemoteConfig& remoteConfig);
    /// Null until the module exists and is ready.
    static CrossPromo* IfReady();

    /// A CrossPromoException sets the status to Error and keeps the list. Any other reaches the caller.
    void Initialize(std::shared_ptr<const IResourceProvider> resourceProvider,
                    std::shared_ptr<const ISortingProvider> sortingProvider);

    const GameEntries& Entries() const { return _entries; }
    /// Each game in turn; none from an empty list.
    std::optional<GameEntry> NextEntry();

    std::size_t RotationCounter() const { return _rotationCounter; }
    /// Null before the first initialization.
    const IResourceProvider* ResourceProvider() const { return _resourceProvider.get(); }
    const ISortingProvider* SortingProvider() const { return _sortingProvider.get(); }

private:
    std::shared_ptr<const IResourceProvider> _resourceProvider;
    std::shared_ptr<const ISortingProvider> _sortingProvider;
    GameEntries _entries;
    std::size_t _rotationCounter = 0;
};

} // namespace Tessel
