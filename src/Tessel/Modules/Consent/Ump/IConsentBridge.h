#pragma once

#include "Tessel/Modules/Consent/IConsentProvider.h"

namespace Tessel
{

enum class ConsentStatus
{
    Unknown,
    NotRequired,
    RequiredButNotObtained,
    Obtained
};
BOOST_DESCRIBE_ENUM(ConsentStatus, Unknown, NotRequired, RequiredButNotObtained, Obtained)

/// The consent plug-in. The three requests answer on the main thread; either action may be left out, and a new request
/// takes the place of an unanswered one of its kind.
class IConsentBridge
{
public:
    virtual ~IConsentBridge() = default;

    virtual void RequestConsentInfoUpdate(Engine::Action onSuccess, FailureAction onFailure) = 0;
    virtual void ShowPrivacyOptionsForm(Engine::Action onSuccess, FailureAction onFailure) = 0;
    virtual void LoadAndShowConsentFormIfRequired(Engine::Action onSuccess, FailureAction onFailure) = 0;

    virtual bool ArePrivacyOptionsRequired() = 0;
    /// True after a refusal too: ads may then still be requested, only not personalised ones.
    virtual bool CanRequestAds() = 0;
    /// The form's answer on personalised ads, as the form has stored it: false before any answer.
    virtual bool AllowsPersonalisedAds() = 0;
    virtual void Reset() = 0;
    virtual void SetTestDevice(bool enabled) = 0;
    virtual bool IsTestDeviceEnabled() = 0;
    virtual ConsentStatus GetConsentStatus() = 0;
    /// Not every plug-in knows this question: false when it cannot answer it.
    virtual bool IsFormOnScreen() = 0;
};

} // namespace Tessel
