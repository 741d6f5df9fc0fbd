// The consents whose answer the app stores itself, as 1 for given and 0 for not.
#pragma once

#include "Tessel/Modules/Consent/IConsentProvider.h"

namespace Tessel
{

class AConsentProvider : public virtual IConsentProvider
{
public:
    bool IsConsentGiven() const override { return _isGiven; }
    bool IsDataInitialized() const override;
    bool IsConsentAnswered() const override { return _isAnswered; }

    /// When the consent panel is not going to ask, even a consent that was never stored counts as answered.
    bool Initialize(bool isTermsFirstLaunch) override;
    /// Does nothing when it is given already.
    void GiveConsent() override;
    void ShowConsentForm(Engine::Action, FailureAction) override {}

protected:
    virtual const char* DataPrefsKey() const = 0;

    void StoreAnswer(bool isGiven);
    void AdoptMigratedAnswer(bool isGiven);
    std::string ClassName() const;

private:
    bool _isGiven = false;
    bool _isAnswered = false;
};

class TermsConsentProvider final : public AConsentProvider
{
public:
    static constexpr const char* DataKey = "consent3_terms";

    bool Initialize(bool isTermsFirstLaunch) override;

protected:
    const char* DataPrefsKey() const override { return DataKey; }
};

class AWithdrawableConsentProvider : public AConsentProvider, public IWithdrawableConsentProvider
{
public:
    /// Stores and announces it even when it is withdrawn already.
    void WithdrawConsent() override;
};

class ATargetedAdsConsentProvider : public AWithdrawableConsentProvider
{
public:
    static constexpr const char* DataKey = "targeted_ads";

    ConsentType GetConsentType() const override { return ConsentType::TargetedAds; }
    bool Initialize(bool isTermsFirstLaunch) override;

protected:
    const char* DataPrefsKey() const override { return DataKey; }
    /// Not in the launch that migrates an older answer.
    virtual void OnAfterInitialization(bool isFirstLaunch) = 0;
};

class ConcreteWithdrawableConsentProvider final : public ATargetedAdsConsentProvider
{
protected:
    void OnAfterInitialization(bool) override {}
};

/// Also lets the consent plug-in show a form, should the country call for one.
class ATargetedAdsWithRequestConsentProvider : public ATargetedAdsConsentProvider
{
protected:
    void OnAfterInitialization(bool isFirstLaunch) override;
};

class OptInWithRequestConsentProvider final : public ATargetedAdsWithRequestConsentProvider
{
};

/// The consent is given from the first launch, until the user withdraws it.
class OptOutWithRequestConsentProvider final : public ATargetedAdsWithRequestConsentProvider
{
protected:
    void OnAfterInitialization(bool isFirstLaunch) override;
};

} // namespace Tessel
