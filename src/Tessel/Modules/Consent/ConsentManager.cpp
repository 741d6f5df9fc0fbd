#include "Tessel/Modules/Consent/ConsentManager.h"

#include "Tessel/Modules/Analytics/Analytics.h"
#include "Tessel/Modules/Consent/ConsentUtilities.h"
#include "Tessel/Modules/Consent/Ump/UmpConsentProvider.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/ui/TesselLoadingScreen.h"

namespace Tessel
{
namespace
{

template <class Provider>
std::unique_ptr<Provider> CreateAndLog()
{
    Debug::Log("Creating consent provider: " + Engine::ShortTypeName(typeid(Provider)));
    return std::make_unique<Provider>();
}

} // namespace

std::unique_ptr<IWithdrawableConsentProvider> ConsentProviderFactory::CreateConsentProvider()
{
    if (ConsentUtilities::IsEuropeanUser())
        return CreateAndLog<UmpConsentProvider>();
    if (ConsentUtilities::IsOptInUser())
        return CreateAndLog<OptInWithRequestConsentProvider>();

    Debug::Log("Using default consent provider");
    return std::make_unique<OptOutWithRequestConsentProvider>();
}

void ConsentManager::InitializeBeforeSceneLoad()
{
    const Engine::Handle screen = &TesselLoadingScreen::Create();
    Instance().Initialize([screen] { screen->GetObject().SetActive(true); },
                          [screen] { screen->GetObject().SetActive(false); });
}

bool ConsentManager::IsOptInUser() const
{
    return ConsentUtilities::IsEuropeanUser();
}

IWithdrawableConsentProvider& ConsentManager::Ads()
{
    if (!_ads)
        throw std::logic_error("ConsentManager is not initialized.");
    return *_ads;
}

std::string ConsentManager::AdsProviderName() const
{
    const IWithdrawableConsentProvider* ads = _ads.get();
    return ads ? Engine::ShortTypeName(typeid(*ads)) : "";
}

void ConsentManager::Initialize(Engine::Action showLoadingScreen, Engine::Action hideLoadingScreen)
{
    _showLoadingScreenFunc = std::move(showLoadingScreen);
    _hideLoadingScreenFunc = std::move(hideLoadingScreen);

    const bool hadNoAnswer = _terms.Initialize(/*isTermsFirstLaunch=*/false);
    // Guarded, so that a service that fails to start cannot keep the player on the consent panel.
    _terms.OnConsentGiven.Subscribe(*this, [this] { OnTermsAccepted.RaiseGuarded(); });

    // Migrated terms skip the consent panel, so the ads provider must not wait for its answer.
    const bool isTermsFirstLaunch = hadNoAnswer && !AreTermsAccepted();
    _ads = ConsentProviderFactory::CreateConsentProvider();
    if (const bool isProviderFirstLaunch = _ads->Initialize(isTermsFirstLaunch); !isProviderFirstLaunch)
        SubscribeForAnalytics();
}

void ConsentManager::AcceptTermsAndTargetedAds()
{
    if (IsOptInUser())
        ReportFirstAnswerOfTheForm();
    else
        ReportIfFirstAnswer(true);
    Ads().GiveConsent();
    _terms.GiveConsent();
    SubscribeForAnalytics();
}

void ConsentManager::AcceptTermsOnly()
{
    ReportIfFirstAnswer(false);
    _terms.GiveConsent();
    Ads().WithdrawConsent();
    SubscribeForAnalytics();
}

void ConsentManager::ReportIfFirstAnswer(bool allowsTargetedAds) const
{
    if (!_terms.IsDataInitialized())
        Analytics::SendConsentAnalytic(allowsTargetedAds);
}

// In Europe the panel's Play only lets the form ask, so the first answer is the form's, reported once it is given and
// never before: a player who refuses has no record of a consent. The answers that follow it report it (see
// SubscribeForAnalytics), and a European's answers are followed from the start.
void ConsentManager::ReportFirstAnswerOfTheForm()
{
    _awaitsFirstAnswer = !_terms.IsDataInitialized();
}

void ConsentManager::SubscribeForAnalytics()
{
    if (!IsOptInUser() || std::exchange(_isSubscribedForAnalytics, true))
        return;

    const auto report = [this](bool isGiven) {
        return [this, isGiven] {
            if (!Ads().IsRepeatedAnswer())
                Analytics::SendConsentSettingsAnalytic(isGiven);
            if (std::exchange(_awaitsFirstAnswer, false))
                Analytics::SendConsentAnalytic(isGiven);
        };
    };
    Ads().OnConsentGiven.Subscribe(*this, report(true));
    Ads().OnConsentWithdrawn.Subscribe(*this, report(false));
}

void ConsentManager::ShowConsentForm(Engine::Action onFormDismissed, FailureAction onFailure)
{
    // The other providers never answer, and nothing would hide the screen again.
    if (Ads().GetConsentType() == ConsentType::Ump)
        Engine::InvokeIfSet(_showLoadingScreenFunc);

    Ads().ShowConsentForm(
        [this, onFormDismissed = std::move(onFormDismissed)] {
            Engine::InvokeIfSet(_hideLoadingScreenFunc);
            Engine::InvokeIfSet(onFormDismissed);
        },
        [this, onFailure = std::move(onFailure)](const std::string& error) {
            Engine::InvokeIfSet(_hideLoadingScreenFunc);
            Engine::InvokeIfSet(onFailure, error);
        });
}

} // namespace Tessel
