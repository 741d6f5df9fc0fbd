#pragma once

#include "Tessel/Modules/Advertisement/mediation/IAdsMediation.h"
#include "Tessel/Modules/Advertisement/wrappers/BannerAds.h"
#include "Tessel/Modules/Advertisement/wrappers/InterstitialAd.h"
#include "Tessel/Modules/Advertisement/wrappers/RewardedAd.h"
#include "Tessel/patterns/Singletons.h"
#include "Tessel/startup/ModuleStatus.h"

#include <memory>
#include <optional>

namespace Tessel
{

class AdsCrashlyticsKeysHandler;
class AdsStats;
class DependencyHandler;
class IAttManager;
class IRemoteConfig;
struct TesselConfig;

/// The one entry to advertising. It starts once the tracking question, the remote configuration and the ads consent
/// are settled, which may be never; until then, and after a failed start, there are no wrappers.
class Ads final : public PersistentSingletonComponent<Ads>, public IModuleStatus
{
public:
    static constexpr const char* MediationCategoryCrashlyticsKey = "mediation_cat";

    Ads();
    ~Ads() override;

    /// Null until the ads have started. Asking does not create the facade.
    static FooterAd* Footer();
    static MrecAd* Mrec();
    static InterstitialAd* Interstitial();
    static RewardedAd* Rewarded();

    /// These keep the footer and the rectangle away.
    static void AddVisibilityBanOnAds(const AdVisibilityBan& ban);
    static void RemoveVisibilityBanOnAds(const AdVisibilityBan& ban);
    static void AddSettingsBanOnAds();
    static void RemoveSettingsBanOnAds();

    /// Returns at once. What it is given must last for the run.
    void Initialize(const AppDeclination& appDeclination, IRemoteConfig& remoteConfig,
                    const ICustomEventLib& customEvents, IAttManager& attManager, const TesselConfig* tesselConfig,
                    IMediator<ICoreEvent>* mediator);
    /// Creates the units anew.
    void ChangeOrientation();
    void ResetAudioSettings() const;

    /// After every creation of the units.
    Engine::Event<AdsPermissions> OnAdsReinitialized;

    ModuleStatus GetStatus() const override { return _status; }
    AdsPermissions GetAdsPermissions() const { return PermissionsHandler::GetAdsPermissions(Config()); }
    AdsStats& Stats() const { return *_stats; }
    bool IsFooterVisible() const;
    bool IsMrecVisible() const;
    std::string MediationVersionString() const;
    std::string MediationExtraVersionString() const;

    /// Each is null until the start has got that far.
    IMediator<ICoreEvent>* Mediator() const { return _mediator; }
    const AdsConfig* Config() const { return _config ? &*_config : nullptr; }
    IAdsMediation* GetMediation() const { return _mediation.get(); }
    const PaidEventsSender* GetPaidEventsSender() const { return _paidEventsSender.get(); }
    const AdsUi* GetAdsUi() const;

private:
    struct Wrappers;

    static Wrappers* ExistingWrappers();
    void OnApplicationPause(bool paused) override;
    void OnDestruction() override;

    Engine::Routine ContinueInitializationAsync(std::unique_ptr<DependencyHandler> gates);
    Engine::Routine ApplyConfigAsync();
    Engine::Routine SetupMediationAsync();
    void FollowConsent();
    Engine::Routine ReinitializeAdsAsync();
    void SetupWrappers();
    void SetDefaultAdBans();
    void FinalizeModule();
    void ShowFooterIfConfigured();
    void HandleInitializationException(const std::exception& exception);

    ModuleStatus _status = ModuleStatus::WaitingInitialization;
    const AppDeclination* _appDeclination = nullptr;
    IRemoteConfig* _remoteConfig = nullptr;
    const ICustomEventLib* _customEvents = nullptr;
    const TesselConfig* _tesselConfig = nullptr;
    IMediator<ICoreEvent>* _mediator = nullptr;

    std::shared_ptr<AdsStats> _stats;
    std::unique_ptr<AdsCrashlyticsKeysHandler> _crashKeys;
    std::unique_ptr<PaidEventsSender> _paidEventsSender;
    AdsMediationType _mediationType = AdsMediationType::None;
    std::optional<AdsConfig> _config;
    std::unique_ptr<IAdsMediation> _mediation;
    std::unique_ptr<Wrappers> _wrappers;
    Engine::RoutineHandle _liftPauseBan;
};

} // namespace Tessel
