/*
 * Does the vendor-independent work of a back end. Setup must come first: it stores what the units
 * need and builds the factory from the creators that OnSetup answers. A creation pass then goes
 * through footer, MREC, interstitial and rewarded, offers the factory the unit held so far and
 * adopts the one it returns, if any. Destroying a unit does not empty its slot; the pointer stays
 * until a replacement is adopted.
 */
#include "Tessel/Modules/Advertisement/mediation/AMediation.h"

#include "Tessel/persistence/DataCache.h"

namespace Tessel
{

bool AMediation::IsTestModeEnabled() const
{
    // Only the presence of the entry counts, which is why SetTestModeEnabled can store the key as
    // its own value.
    return DataCache::HasData(_testModePrefsKey);
}

void AMediation::SetTestModeEnabled(bool enabled)
{
    if (enabled)
        DataCache::SaveString(_testModePrefsKey, _testModePrefsKey, true);
    else
        DataCache::RemoveData(_testModePrefsKey);
}

void AMediation::Setup(const AdsConfig& config, PaidEventsSender& paidEventsSender,
                       Engine::Action onFullscreenAdsClosed, std::function<AdsPermissions()> permissionResolver,
                       IMediator<ICoreEvent>* mediator)
{
    _config = config;
    // Kept as a pointer, like the mediator, so both must outlive the units' use of them.
    _paidEventsSender = &paidEventsSender;
    _onFullscreenAdsClosed = std::move(onFullscreenAdsClosed);
    _permissionResolver = std::move(permissionResolver);
    _mediator = mediator;
    // Stays last, because OnSetup reads Config().
    _factory.emplace(OnSetup());
}

template <class Unit>
bool AMediation::Adopt(std::shared_ptr<Unit>& held, std::shared_ptr<Unit> replacement) const
{
    // Null means that the held unit stays.
    if (!replacement)
        return false;
    // The accessors hand out shared pointers, so letting go of this one would not be enough to end
    // the old unit.
    if (held)
        held->DestroyAdUnit();
    held = std::move(replacement);
    held->Mediator = _mediator;
    return true;
}

Engine::Routine AMediation::CreateAdUnitsAsync(AdsPermissions permissions)
{
    // Throws std::bad_optional_access when Setup has not run.
    const AdsFactory& factory = _factory.value();
    const ITimerData timers = _config.RemoteData.Timers.Lengths();
    const auto request = [this](const auto& held, bool isAllowed, const std::string& unitId,
                                const std::string& amazonId, float tryAgain) {
        return IFactoryHandlerData{held.get(), isAllowed, unitId, amazonId, *_paidEventsSender, tryAgain};
    };

    const auto footer = request(_footer, permissions.IsFooterAllowed, _config.FooterUnitId, _config.Amazon.FooterId,
                                timers.FooterTryAgain);
    bool replaced = Adopt(_footer, factory.ShouldCreateNewFooter(footer, timers.FooterRefresh));
    if (replaced)
        OnFooterReplaced();
    co_await PauseBetweenKinds(replaced);

    const auto mrec =
        request(_mrec, permissions.IsMrecAllowed, _config.MrecUnitId, _config.Amazon.MrecId, timers.MrecTryAgain);
    replaced = Adopt(_mrec, factory.ShouldCreateNewMrec(mrec, timers.MrecRefresh));
    co_await PauseBetweenKinds(replaced);

    const auto interstitial = request(_interstitial, permissions.IsInterstitialAllowed, _config.InterstitialId,
                                      _config.Amazon.InterstitialId, timers.InterstitialTryAgain);
    replaced = Adopt(_interstitial, factory.ShouldCreateNewInterstitial(interstitial, _onFullscreenAdsClosed));
    co_await PauseBetweenKinds(replaced);

    const auto rewarded = request(_rewarded, permissions.IsRewardedAllowed, _config.RewardedId,
                                  _config.Amazon.RewardedId, timers.RewardedTryAgain);
    Adopt(_rewarded, factory.ShouldCreateNewRewarded(rewarded, _config.FastRewardedId, _onFullscreenAdsClosed));
}

Engine::Task<AdsPermissions> AMediation::RecreateAdUnitsAsync()
{
    const AdsPermissions permissions = _permissionResolver();
    // Done before the pass, so that a forbidden ad does not linger through the pauses between
    // kinds.
    DestroyForbiddenUnits(permissions);
    co_await CreateAdUnitsAsync(permissions);
    co_return permissions;
}

void AMediation::Cleanup()
{
    // In the order footer, MREC, interstitial, rewarded: nothing is allowed, so each unit held is
    // destroyed.
    DestroyForbiddenUnits({false, false, false, false});
}

Engine::Routine AMediation::PauseBetweenKinds(bool replaced) const
{
    // If only the MREC is replaced, AfterEachNewUnit waits one frame in the whole pass, and
    // AfterEveryKind waits three. No pause follows the rewarded unit.
    if (replaced || _pacing == Pacing::AfterEveryKind)
        co_await Engine::NextFrame();
}

void AMediation::DestroyForbiddenUnits(const AdsPermissions& permissions)
{
    const auto destroyUnless = [](bool isAllowed, IAdMediationUnit* unit) {
        // A slot is null until its first unit has been adopted.
        if (unit && !isAllowed)
            unit->DestroyAdUnit();
    };
    destroyUnless(permissions.IsFooterAllowed, _footer.get());
    destroyUnless(permissions.IsMrecAllowed, _mrec.get());
    destroyUnless(permissions.IsInterstitialAllowed, _interstitial.get());
    destroyUnless(permissions.IsRewardedAllowed, _rewarded.get());
}

} // namespace Tessel
