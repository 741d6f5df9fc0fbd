#pragma once

#include "Tessel/Modules/Consent/IConsentProvider.h"

namespace Tessel
{

/// The two consents: the terms, without which play never starts, and personalised ads.
class IConsentManager
{
public:
    virtual ~IConsentManager() = default;

    /// At most once, and never in a run that started with the terms accepted.
    Engine::Event<> OnTermsAccepted;

    /// The user is European. This is not ConsentUtilities::IsOptInUser, which means Brazil or Canada.
    virtual bool IsOptInUser() const = 0;
    virtual bool AreTermsAccepted() const = 0;
    /// The ads consent is answered.
    virtual bool CanProceedToGameplay() const = 0;

    virtual IConsentProvider& Terms() = 0;
    /// Throws until a load hook has initialized the manager, which it does before the first scene.
    virtual IWithdrawableConsentProvider& Ads() = 0;

    virtual void Initialize(Engine::Action showLoadingScreen, Engine::Action hideLoadingScreen) = 0;
    virtual void AcceptTermsAndTargetedAds() = 0;
    virtual void AcceptTermsOnly() = 0;
    /// From now on reports each change of a European user's ads consent.
    virtual void SubscribeForAnalytics() = 0;
    /// Shows the privacy options over the loading screen. Only ConsentType::Ump has such a form.
    virtual void ShowConsentForm(Engine::Action onFormDismissed = {}, FailureAction onFailure = {}) = 0;
};

} // namespace Tessel
