#pragma once

#include "Tessel/Modules/Advertisement/units/BannerUnits.h"
#include "Tessel/Modules/Advertisement/units/InterstitialUnit.h"
#include "Tessel/Modules/Advertisement/units/RewardedUnit.h"

#include <functional>
#include <memory>

namespace Tessel
{

/// What the rules need to know about one kind of ad.
struct IFactoryHandlerData
{
    /// The unit that is held now, if any.
    const IAdMediationUnit* Existing = nullptr;
    bool IsAllowed = false;
    std::string UnitId;
    std::string AmazonId;
    Tessel::PaidEventsSender& PaidEventsSender;
    float TryAgainTimeInSeconds = 0;
};

/// Decides whether the unit of a kind stays, gives way to an empty one, or gives way to a new working one.
/// Each question answers with the replacement, or with null when the unit stays. It destroys nothing.
class AdsFactory
{
public:
    template <class Client>
    using ClientCreation =
        std::function<std::shared_ptr<Client>(const std::string& adUnit, const std::string& amazonId)>;
    template <class Interface, class Unit>
    using UnitCreation = std::function<std::shared_ptr<Interface>(const typename Unit::CtorData&)>;

    /// A back end gives its clients. Only the last may be left out.
    struct FactoryData
    {
        ClientCreation<IFooterClient> FooterClientFunc;
        UnitCreation<IBannerUnit, FooterUnit> FooterUnitFunc = FooterUnit::Create;
        ClientCreation<IMrecClient> MrecClientFunc;
        UnitCreation<IMrecUnit, MrecUnit> MrecUnitFunc = MrecUnit::Create;
        ClientCreation<IInterstitialClient> InterstitialClientFunc;
        UnitCreation<IInterstitialUnit, InterstitialUnit> InterstitialUnitFunc = InterstitialUnit::Create;
        ClientCreation<IRewardedClient> RewardedClientFunc;
        UnitCreation<IRewardedUnit, RewardedUnit> RewardedUnitFunc = RewardedUnit::Create;
        std::function<std::shared_ptr<IRewardedClient>(const std::string& adUnit)> FastRewardedClientFunc;
    };

    explicit AdsFactory(FactoryData data) : _data(std::move(data)) {}

    std::shared_ptr<IBannerUnit> ShouldCreateNewFooter(const IFactoryHandlerData& request, float refreshTimer) const;
    std::shared_ptr<IMrecUnit> ShouldCreateNewMrec(const IFactoryHandlerData& request, float refreshTimer) const;
    std::shared_ptr<IInterstitialUnit> ShouldCreateNewInterstitial(const IFactoryHandlerData& request,
                                                                   Engine::Action onFullScreenAdsClosed) const;
    std::shared_ptr<IRewardedUnit> ShouldCreateNewRewarded(const IFactoryHandlerData& request,
                                                           const std::string& fastUnitId,
                                                           Engine::Action onFullScreenAdsClosed) const;

private:
    FactoryData _data;
};

} // namespace Tessel
