#pragma once

#include "Tessel/Modules/Consent/IConsentProvider.h"
#include "engine/routines/Routine.h"

namespace Tessel
{

/// The ads consent of European users, which the consent plug-in asks for and keeps: given while the form's answer
/// allows personalised ads. Each answer raises OnConsentGiven or OnConsentWithdrawn, as it is. The consent is answered
/// whatever the outcome, also on a failure or a time-out, so that the start-up never waits for long, and it is answered
/// again after each visit to the privacy options.
class UmpConsentProvider final : public IWithdrawableConsentProvider, public Engine::Object
{
public:
    static constexpr std::chrono::milliseconds Timeout{7000};
    /// Present once a request has been made on this installation.
    static constexpr const char* DataKey = "google_consent_data";

    bool IsConsentGiven() const override;
    bool IsDataInitialized() const override;
    bool IsConsentAnswered() const override { return _isAnswered; }
    bool IsRepeatedAnswer() const override { return _isRepeatedAnswer; }
    ConsentType GetConsentType() const override { return ConsentType::Ump; }

    bool Initialize(bool isTermsFirstLaunch) override;
    void GiveConsent() override;
    /// That happens inside the plug-in's form.
    void WithdrawConsent() override {}
    /// Calls `onFailure` at most once, when the form fails or has not appeared in time.
    void ShowConsentForm(Engine::Action onFormDismissed, FailureAction onFailure) override;

private:
    /// A repeated answer comes for a question that has been counted as answered already.
    enum class Answer
    {
        First,
        Repeated
    };

    void RequestConsent();
    void ShowFormIfRequired();
    /// Waits while the form is on screen, and a while after.
    Engine::Routine GiveUpOnSilentForm(FailureAction onFailure);
    void MarkFormAnswered(Answer answer = Answer::First);
    void MarkAnswered(Answer answer = Answer::First);

    bool _isAnswered = false;
    bool _isRepeatedAnswer = false;
    /// What the latest answer told.
    bool _wasGiven = false;
};

} // namespace Tessel
