// What the promotion screens report, and how they say who they are.
#pragma once

#include "Tessel/Modules/Analytics/Analytics.h"

#include <string>

namespace Tessel
{

class ICrossPromoMediaResolver
{
public:
    virtual ~ICrossPromoMediaResolver() = default;
    virtual CrossPromoMediaTypes CrossPromoMedia() const = 0;
};

/// A place from which the mini store is opened.
class ICrossPromoLocationDefiner
{
public:
    virtual ~ICrossPromoLocationDefiner() = default;
    virtual std::string LocationName() const = 0;
};

/// A place that is no more than its name.
class NamedCrossPromoLocation : public ICrossPromoLocationDefiner
{
public:
    explicit NamedCrossPromoLocation(std::string name) : _name(std::move(name)) {}
    std::string LocationName() const override { return _name; }

private:
    std::string _name;
};

class EmptyCrossPromoLocationDefiner final : public NamedCrossPromoLocation
{
public:
    EmptyCrossPromoLocationDefiner() : NamedCrossPromoLocation("internal") {}
};

namespace CrossPromoAnalyticsHelper
{

inline void DispatchResourceImpression(const ICrossPromoMediaResolver& resolver, const std::string& appId,
                                       const std::string& trackId)
{
    Analytics::CrossPromotionResourceImpression(appId, trackId, resolver.CrossPromoMedia());
}

/// With `openStore`, the attribution service also opens the game's store page.
inline void DispatchResourceClick(const ICrossPromoMediaResolver& resolver, const std::string& appId,
                                  const std::string& trackId, bool openStore)
{
    Analytics::CrossPromotionResourceClick(appId, trackId, resolver.CrossPromoMedia(), openStore);
}

inline void DispatchStoreShow(const ICrossPromoLocationDefiner& location)
{
    Analytics::CrossPromotionStoreShow(location.LocationName());
}

inline void DispatchStoreShowNoAction(const ICrossPromoLocationDefiner& location)
{
    Analytics::CrossPromotionStoreShowNoAction(location.LocationName());
}

} // namespace CrossPromoAnalyticsHelper
} // namespace Tessel
