#pragma once

#include "Tessel/Modules/Consent/IConsentManager.h"
#include "Tessel/Modules/Consent/providers/ConsentProviders.h"
#include "Tessel/patterns/Singletons.h"

namespace Tessel
{

namespace ConsentProviderFactory
{

/// The provider of the ads consent for the device's country: a form in Europe, a choice on the consent panel in Brazil
/// and Canada, and everywhere else a consent that holds until it is withdrawn.
std::unique_ptr<IWithdrawableConsentProvider> CreateConsentProvider();

} // namespace ConsentProviderFactory

class ConsentManager final : public IConsentManager, public Singleton<ConsentManager>, public Engine::Object
{
public:
    /// The load hook.
    static void InitializeBeforeSceneLoad();

    bool IsOptInUser() const override;
    bool AreTermsAccepted() const override { return _terms.IsConsentGiven(); }
    bool CanProceedToGameplay() const override { return _ads && _ads->IsConsentAnswered(); }
    IConsentProvider& Terms() override { return _terms; }
    IWithdrawableConsentProvider& Ads() override;

    void Initialize(Engine::Action showLoadingScreen, Engine::Action hideLoadingScreen) override;
    void AcceptTermsAndTargetedAds() override;
    void AcceptTermsOnly() override;
    void SubscribeForAnalytics() override;
    void ShowConsentForm(Engine::Action onFormDismissed = {}, FailureAction onFailure = {}) override;

    /// The class of the ads provider; empty before there is one.
    std::string AdsProviderName() const;

private:
    void ReportIfFirstAnswer(bool allowsTargetedAds) const;
    void ReportFirstAnswerOfTheForm();

    TermsConsentProvider _terms;
    std::unique_ptr<IWithdrawableConsentProvider> _ads;
    Engine::Action _showLoadingScreenFunc;
    Engine::Action _hideLoadingScreenFunc;
    bool _isSubscribedForAnalytics = false;
    /// The form asks a European for a first answer, which is reported once given.
    bool _awaitsFirstAnswer = false;
};

} // namespace Tessel
