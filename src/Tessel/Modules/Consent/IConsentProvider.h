#pragma once

#include "engine/core/Event.h"

#include <boost/describe.hpp>

#include <string>

namespace Tessel
{

/// Is told the text of an error.
using FailureAction = std::function<void(const std::string&)>;

/// One consent: whether the user has answered, and how.
class IConsentProvider
{
public:
    virtual ~IConsentProvider() = default;

    Engine::Event<> OnConsentGiven;

    virtual bool IsConsentGiven() const = 0;
    /// Something is stored for this consent.
    virtual bool IsDataInitialized() const = 0;
    virtual bool IsConsentAnswered() const = 0;
    /// Asked while OnConsentGiven or OnConsentWithdrawn is raised: whether it repeats the answer to a question that had
    /// been counted as answered already, which has been reported.
    virtual bool IsRepeatedAnswer() const { return false; }

    /// `isTermsFirstLaunch` says that the consent panel is about to ask. Tells whether this is the provider's own first
    /// launch.
    virtual bool Initialize(bool isTermsFirstLaunch) = 0;
    virtual void GiveConsent() = 0;
    /// A provider without a form calls neither action. Either may be left out.
    virtual void ShowConsentForm(Engine::Action onFormDismissed, FailureAction onFailure) = 0;
};

enum class ConsentType
{
    None,
    Ump,
    TargetedAds
};
BOOST_DESCRIBE_ENUM(ConsentType, None, Ump, TargetedAds)

class IWithdrawableConsentProvider : public virtual IConsentProvider
{
public:
    Engine::Event<> OnConsentWithdrawn;

    virtual ConsentType GetConsentType() const = 0;
    virtual void WithdrawConsent() = 0;
};

} // namespace Tessel
