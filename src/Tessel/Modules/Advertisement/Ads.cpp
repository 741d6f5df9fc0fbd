/*
 * Brings advertising up in stages and then keeps it running. Initialize stores what it is given
 * and starts a routine that waits for the gates, settles the configuration, sets up the mediation,
 * creates the ad units and binds the wrappers to them; the status ends as Ready, or as Error if a
 * stage throws. A change of orientation repeats only the last two stages. The wrappers outlive the
 * units, and ads are kept from overlapping by visibility bans that are added and removed as other
 * ads show and hide.
 */
#include "Tessel/Modules/Advertisement/Ads.h"

#include "Tessel/Modules/Advertisement/AdsDependencies.h"
#include "Tessel/Modules/Advertisement/admob/AdmobMediation.h"
#include "Tessel/Modules/Advertisement/max/MaxMediation.h"
#include "Tessel/Modules/Advertisement/revenue/AdsCrashlyticsKeysHandler.h"
#include "Tessel/Modules/Advertisement/revenue/AdsStats.h"
#include "Tessel/Modules/Advertisement/revenue/PaidEventsSender.h"
#include "Tessel/Modules/Advertisement/ui/AdsUi.h"
#include "Tessel/Modules/Consent/ConsentManager.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/config/TesselConfig.h"
#include "Tessel/diagnostics/CrashReports.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/events/EventManager.h"
#include "Tessel/services/DeserializedRemoteConfigExtensions.h"
#include "Tessel/services/IFirebaseAnalytics.h"
#include "Tessel/startup/TesselInitializer.h"
#include "Tessel/threading/RoutineUtility.h"
#include "engine/audio/AudioSource.h"

namespace Tessel
{
namespace
{

namespace Bans = AdVisibilityBanManager;

// False as long as there is no initializer, so the start keeps polling instead of failing.
bool CanProceedToGameplay()
{
    return TesselInitializer::Instance() && TesselInitializer::Instance()->CanProceedToGameplay();
}

std::unique_ptr<IAdsMediation> CreateMediation(AdsMediationType type)
{
    // Every type but Max ends up with AdMob, None included.
    if (type == AdsMediationType::Max)
        return std::make_unique<MaxSdk::MaxMediation>();
    return std::make_unique<Admob::AdmobMediation>();
}

// The name is taken by value, so the coroutine holds its own copy across both awaits. A service
// that is not registered is skipped.
Engine::Routine ReportMediation(std::string name)
{
    if (auto* crashlytics = ServiceLocator<IFirebaseCrashlytics>::Instance())
        co_await crashlytics->SetCustomKeyAsync(Ads::MediationCategoryCrashlyticsKey, name);
    if (auto* analytics = ServiceLocator<IFirebaseAnalytics>::Instance())
        co_await analytics->SetUserPropertyOrThrow(Ads::MediationCategoryCrashlyticsKey, name);
}

} // namespace

/// Made at the first set-up and kept, with their subscribers, while the units change.
struct Ads::Wrappers
{
    // Declared first and so destroyed last, because the interstitial and the rewarded ad are
    // handed a reference to it.
    AdsUi ui;
    FooterAd footer;
    MrecAd mrec;
    InterstitialAd interstitial;
    RewardedAd rewarded;

    Wrappers(bool withLoadingScreen, const std::string& blockerTemplate) : ui(withLoadingScreen, blockerTemplate) {}
};

Ads::Ads() : _stats(std::make_shared<AdsStats>(true))
{
    // Published on construction, so the statistics can be found before Initialize is called.
    ServiceLocator<IAdStatistics>::SetInstance(_stats);
}

// Defined here because the owning pointers need the complete types, which the header only
// declares.
Ads::~Ads() = default;

Ads::Wrappers* Ads::ExistingWrappers()
{
    // Null both without an instance and before SetupWrappers has first run, so the four accessors
    // below need no check of their own for either case.
    return UnsafeInstance() ? UnsafeInstance()->_wrappers.get() : nullptr;
}

// clang-format off
FooterAd* Ads::Footer()             { return ExistingWrappers() ? &ExistingWrappers()->footer : nullptr; }
MrecAd* Ads::Mrec()                 { return ExistingWrappers() ? &ExistingWrappers()->mrec : nullptr; }
InterstitialAd* Ads::Interstitial() { return ExistingWrappers() ? &ExistingWrappers()->interstitial : nullptr; }
RewardedAd* Ads::Rewarded()         { return ExistingWrappers() ? &ExistingWrappers()->rewarded : nullptr; }
// clang-format on

void Ads::AddVisibilityBanOnAds(const AdVisibilityBan& ban)
{
    Bans::AddBan(ZtAdType::Banner, ban);
    Bans::AddBan(ZtAdType::MediumRect, ban);
}

void Ads::RemoveVisibilityBanOnAds(const AdVisibilityBan& ban)
{
    Bans::RemoveBan(ZtAdType::Banner, ban);
    Bans::RemoveBan(ZtAdType::MediumRect, ban);
}

void Ads::AddSettingsBanOnAds()
{
    AddVisibilityBanOnAds(Bans::SettingsAdVisibilityBan());
}

void Ads::RemoveSettingsBanOnAds()
{
    RemoveVisibilityBanOnAds(Bans::SettingsAdVisibilityBan());
}

void Ads::Initialize(const AppDeclination& appDeclination, IRemoteConfig& remoteConfig,
                     const ICustomEventLib& customEvents, IAttManager& attManager, const TesselConfig* tesselConfig,
                     IMediator<ICoreEvent>* mediator)
{
    // Only the first call has an effect. The status never goes back to waiting, so calling again
    // after an error does not start anew.
    if (_status != ModuleStatus::WaitingInitialization)
        return;

    _status = ModuleStatus::Initializing;
    _appDeclination = &appDeclination;
    _remoteConfig = &remoteConfig;
    _customEvents = &customEvents;
    _tesselConfig = tesselConfig;
    _mediator = mediator;
    if (mediator)
        _crashKeys = std::make_unique<AdsCrashlyticsKeysHandler>(*mediator);
    // It must exist before the routine starts, since SetupMediationAsync dereferences it.
    _paidEventsSender = std::make_unique<PaidEventsSender>(GetObject(), remoteConfig);

    auto gates = std::make_unique<DependencyHandler>();
    gates->AddDependency(std::make_unique<AttDependency>(attManager));
    gates->AddDependency(std::make_unique<RemoteConfigDependency>(remoteConfig));
    // The gates move into the routine, which owns them while it waits on them.
    Engine::StartRoutine(*this, ContinueInitializationAsync(std::move(gates)));
    Debug::LogBreadcrumb("Ads Init");
}

void Ads::ChangeOrientation()
{
    // Without wrappers there is nothing to renew: the start creates the first units itself.
    if (_wrappers)
        Engine::StartRoutine(*this, ReinitializeAdsAsync());
}

void Ads::ResetAudioSettings() const
{
    // The declination is null until Initialize, and then nothing is reset.
    if (!_appDeclination || !_appDeclination->ResetAudioSettingsAfterFullScreenAds)
        return;
    Engine::ResetAudio();
    EventManager::Instance().EmitAudioSettingsReset();
}

bool Ads::IsFooterVisible() const
{
    return _mediation && _mediation->FooterBanner() && _mediation->FooterBanner()->CurrentlyVisible();
}

bool Ads::IsMrecVisible() const
{
    return _mediation && _mediation->MediumRect() && _mediation->MediumRect()->CurrentlyVisible();
}

std::string Ads::MediationVersionString() const
{
    const std::string version = _mediation ? _mediation->VersionString() : "";
    // Covers both a mediation that is not there yet and one that reports an empty version.
    return version.empty() ? "No Mediation" : version;
}

std::string Ads::MediationExtraVersionString() const
{
    return _mediation ? _mediation->ExtraVersionString() : "";
}

const AdsUi* Ads::GetAdsUi() const
{
    return _wrappers ? &_wrappers->ui : nullptr;
}

void Ads::OnApplicationPause(bool paused)
{
    // A lift still pending from an earlier resume is cancelled first. If the app resumes and is
    // paused again within the same frame, that lift would otherwise remove the ban while the app
    // is paused.
    _liftPauseBan.Stop();
    if (paused)
        Bans::AddBan(ZtAdType::Banner, Bans::AppLostFocusBan());
    else
        _liftPauseBan = InvokeAlternatives::InvokeAfterFrame(
            *this, [] { Bans::RemoveBan(ZtAdType::Banner, Bans::AppLostFocusBan()); });
}

void Ads::OnDestruction()
{
    if (_mediation)
        _mediation->Cleanup();
}

Engine::Routine Ads::ContinueInitializationAsync(std::unique_ptr<DependencyHandler> gates)
{
    try
    {
        // The order matters: the configuration names the mediation to create, the mediation
        // creates the units, and the wrappers are bound to those. Whatever one of these steps
        // throws skips the rest and lands in the handler below, so Ready is reached only when all
        // have succeeded.
        co_await gates->AreDependenciesReadyAsync();
        co_await Engine::NextFrame();
        co_await Engine::Until(CanProceedToGameplay, AdsPollInterval);
        co_await ApplyConfigAsync();
        co_await SetupMediationAsync();
        co_await ReinitializeAdsAsync();
        FinalizeModule();
    }
    catch (const std::exception& exception)
    {
        HandleInitializationException(exception);
    }
}

Engine::Routine Ads::ApplyConfigAsync()
{
    using Section = AdsRemoteConfigData;
    const std::optional<Section> section = co_await DeserializedRemoteConfigExtensions::DeserializeAsync<Section>(
        *_remoteConfig, Section::RemoteConfigKey, "ADS");
    // Without a remote section the defaults apply. A remote type of None leaves the choice to the
    // app: remote None with an app default of Max gives Max, while remote Max wins over any
    // default.
    const Section remoteData = section.value_or(Section());
    _mediationType = remoteData.MediationType != AdsMediationType::None ? remoteData.MediationType
                                                                        : _appDeclination->Ads.DefaultMediation;
    _config = ConfigurationHandler::FillConfig(*_appDeclination, remoteData, _mediationType);
}

Engine::Routine Ads::SetupMediationAsync()
{
    _mediation = CreateMediation(_mediationType);
    // The timers are resolved against the mediation's own data, so this has to come after its
    // creation and before Setup is given the configuration.
    _config->RemoteData.Timers = _config->RemoteData.Timers.Resolve(_mediation->TimerData());
    // The permissions are passed as a callback, so they are worked out from the configuration
    // whenever the mediation asks, not once at set-up.
    _mediation->Setup(
        *_config, *_paidEventsSender, [this] { ResetAudioSettings(); }, [this] { return GetAdsPermissions(); },
        _mediator);
    _paidEventsSender->MediationType = _mediationType;
    // Subscribed before the awaits below, so a change of consent during the mediation's
    // initialization still reaches it.
    FollowConsent();

    co_await ReportMediation(Engine::ToLower(Engine::EnumName(_mediationType)));
    co_await _mediation->InitializeAsync();
}

// The back end hears of every change of mind as it heard the answer at its start, so that no ad is requested under a
// consent that has been withdrawn, nor the other way round.
void Ads::FollowConsent()
{
    IWithdrawableConsentProvider& consent = ConsentManager::Instance().Ads();
    // The mediation is looked up through this object at each event, so it must be set before
    // consent is followed.
    const auto update = [this] { _mediation->UpdateConsent(); };
    consent.OnConsentGiven.Subscribe(*this, update);
    consent.OnConsentWithdrawn.Subscribe(*this, update);
}

Engine::Routine Ads::ReinitializeAdsAsync()
{
    // On the first pass there are no wrappers yet. Later the two banner wrappers let go of their
    // old units before the mediation recreates them.
    if (_wrappers)
    {
        _wrappers->footer.Cleanup();
        _wrappers->mrec.Cleanup();
    }
    const AdsPermissions permissions = co_await _mediation->RecreateAdUnitsAsync();
    // The wrappers are bound to the new units before the event is raised, so its subscribers
    // already find them usable.
    SetupWrappers();
    ShowFooterIfConfigured();
    OnAdsReinitialized.Raise(permissions);
    Debug::Log("Ads reinitialized");
}

void Ads::SetupWrappers()
{
    const bool hasFastRewarded = !_config->FastRewardedId.empty();
    if (!_wrappers)
    {
        // Made once, so whether there is a loading screen is settled by the first pass.
        _wrappers = std::make_unique<Wrappers>(
            hasFastRewarded, _tesselConfig ? _tesselConfig->Templates.FullscreenAdInteractionBlocker : "");
        // Subscribed only along with new wrappers; doing it at every pass would add the same
        // handlers again with each change of orientation.
        SetDefaultAdBans();
    }

    // Repeated at every pass, as the units are new each time while the wrappers stay.
    _wrappers->footer.Initialize(_mediation->FooterBanner());
    _wrappers->interstitial.Initialize(_mediation->Interstitial(), *_customEvents, *_config, _wrappers->ui);
    _wrappers->rewarded.Initialize(_mediation->RewardedVideo(), hasFastRewarded, _wrappers->ui);
    _wrappers->mrec.Initialize(_mediation->MediumRect());
    if (_mediation->IsTestModeEnabled())
        _mediation->UpdateTestDeviceStatus();
}

// One ad at a time: the rectangle drives the footer away, and a full-screen ad both.
void Ads::SetDefaultAdBans()
{
    _wrappers->mrec.OnAdShown.Subscribe(*this, [] { Bans::AddBan(ZtAdType::Banner, Bans::MRecAdVisibilityBan()); });
    _wrappers->mrec.OnAdHidden.Subscribe(*this, [] { Bans::RemoveBan(ZtAdType::Banner, Bans::MRecAdVisibilityBan()); });
    // Both full-screen kinds use the same ban, and it covers the footer as well as the rectangle.
    for (IAdWrapper* fullscreen : std::initializer_list<IAdWrapper*>{&_wrappers->interstitial, &_wrappers->rewarded})
    {
        fullscreen->OnAdShown.Subscribe(*this, [] { AddVisibilityBanOnAds(Bans::FullscreenAdVisibilityBan()); });
        fullscreen->OnAdHidden.Subscribe(*this, [] { RemoveVisibilityBanOnAds(Bans::FullscreenAdVisibilityBan()); });
    }
}

void Ads::FinalizeModule()
{
    _status = ModuleStatus::Ready;
    // During the start this asks for the footer a second time, now with the status at Ready; after
    // a change of orientation only ReinitializeAdsAsync asks.
    ShowFooterIfConfigured();
}

void Ads::ShowFooterIfConfigured()
{
    // Needs both the configuration and the wrappers, so it may be called only after SetupWrappers.
    if (_config->ShowFooterOnInitialize)
        _wrappers->footer.Show();
}

void Ads::HandleInitializationException(const std::exception& exception)
{
    // What was made before the failure is kept, so a mediation may exist although the status is
    // Error.
    _status = ModuleStatus::Error;
    Debug::LogException(exception);
    Platform::Sdk<Platform::ICrashlyticsSdk>().LogException(exception);
}

} // namespace Tessel
