#pragma once

#include "Tessel/Modules/Advertisement/mediation/AdsFactory.h"
#include "Tessel/Modules/Advertisement/mediation/IAdsMediation.h"

#include <optional>

namespace Tessel
{

/// What every back end does alike: it holds the four units, has the factory keep or replace them, and stores the
/// test-mode switch.
class AMediation : public IAdsMediation
{
public:
    std::shared_ptr<IBannerUnit> FooterBanner() const final { return _footer; }
    std::shared_ptr<IMrecUnit> MediumRect() const final { return _mrec; }
    std::shared_ptr<IInterstitialUnit> Interstitial() const final { return _interstitial; }
    std::shared_ptr<IRewardedUnit> RewardedVideo() const final { return _rewarded; }

    bool IsTestModeEnabled() const final;
    void SetTestModeEnabled(bool enabled) final;

    void Setup(const AdsConfig& config, PaidEventsSender& paidEventsSender, Engine::Action onFullscreenAdsClosed,
               std::function<AdsPermissions()> permissionResolver, IMediator<ICoreEvent>* mediator) final;
    Engine::Routine CreateAdUnitsAsync(AdsPermissions permissions) final;
    Engine::Task<AdsPermissions> RecreateAdUnitsAsync() final;
    void Cleanup() final;

protected:
    /// Native ad objects are costly, so a frame passes between the kinds.
    enum class Pacing
    {
        AfterEveryKind,
        AfterEachNewUnit
    };

    AMediation(std::string testModePrefsKey, Pacing pacing)
        : _testModePrefsKey(std::move(testModePrefsKey)), _pacing(pacing)
    {
    }

    const AdsConfig& Config() const { return _config; }

    /// The end of Setup. Answers the creators of the vendor's clients.
    virtual AdsFactory::FactoryData OnSetup() = 0;
    virtual void OnFooterReplaced() {}

private:
    template <class Unit>
    bool Adopt(std::shared_ptr<Unit>& held, std::shared_ptr<Unit> replacement) const;
    Engine::Routine PauseBetweenKinds(bool replaced) const;
    void DestroyForbiddenUnits(const AdsPermissions& permissions);

    std::string _testModePrefsKey;
    Pacing _pacing;

    AdsConfig _config;
    PaidEventsSender* _paidEventsSender = nullptr;
    Engine::Action _onFullscreenAdsClosed;
    std::function<AdsPermissions()> _permissionResolver;
    IMediator<ICoreEvent>* _mediator = nullptr;
    std::optional<AdsFactory> _factory;

    std::shared_ptr<IBannerUnit> _footer;
    std::shared_ptr<IMrecUnit> _mrec;
    std::shared_ptr<IInterstitialUnit> _interstitial;
    std::shared_ptr<IRewardedUnit> _rewarded;
};

} // namespace Tessel
