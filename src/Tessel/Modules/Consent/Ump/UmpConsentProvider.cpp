#include "Tessel/Modules/Consent/Ump/UmpConsentProvider.h"

#include "Tessel/Modules/Consent/Ump/ConsentBridge.h"
#include "Tessel/device/NativePopups.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/localization/LocalizationController.h"
#include "Tessel/persistence/DataCache.h"
#include "engine/io/PreferenceStore.h"
#include "qa/TestDevice.h"

namespace Tessel
{
namespace
{

void NotifyFormDidNotOpen()
{
    NativePopups::Notify(LocalizationController::Get("misc_error"),
                         LocalizationController::Get("ts_settings_consent_open_consent_form_error_message"),
                         LocalizationController::Get("misc_ok"));
}

} // namespace

// Not whether ads may be requested, which they may after a refusal too.
bool UmpConsentProvider::IsConsentGiven() const
{
    return ConsentBridge::Instance().AllowsPersonalisedAds();
}

bool UmpConsentProvider::IsDataInitialized() const
{
    return Engine::Prefs().HasKey(DataKey);
}

bool UmpConsentProvider::Initialize(bool isTermsFirstLaunch)
{
    ConsentBridge::Instance().SetTestDevice(TestDevice::Instance().IsEnabled());
    _isAnswered = ConsentBridge::Instance().CanRequestAds();

    // On a fresh installation the form follows the consent panel, whose answer calls GiveConsent.
    if (IsDataInitialized() || !isTermsFirstLaunch)
        RequestConsent();
    return false;
}

void UmpConsentProvider::GiveConsent()
{
    if (IsDataInitialized())
        MarkFormAnswered();
    else
        RequestConsent();
}

void UmpConsentProvider::RequestConsent()
{
    DataCache::SaveInt(DataKey, 1);

    const Engine::RoutineHandle timeout = Engine::After(*this, Timeout, [this] {
        Engine::Log().Write(Engine::LogLevel::Info, "[UMP] Consent request timeout.");
        MarkAnswered();
    });

    ConsentBridge::Instance().RequestConsentInfoUpdate(
        [this, timeout] {
            timeout.Stop();
            ShowFormIfRequired();
        },
        [this, timeout](const std::string& error) {
            Debug::LogWarning("UmpConsentProvider Failed to request consent info: " + error);
            timeout.Stop();
            MarkAnswered();
        });
}

// The user may take as long over the form as they need. Only a plug-in that neither shows a form nor answers is given
// up on, so that it cannot keep the game from loading. A form that answers after that still brings the consent up to
// date, but its answer has been counted already.
void UmpConsentProvider::ShowFormIfRequired()
{
    const auto onFailure = [this](const std::string& error, Answer answer) {
        Debug::LogWarning("UmpConsentProvider Failed to show consent form: " + error);
        MarkFormAnswered(answer);
    };
    const Engine::RoutineHandle guard = Engine::StartRoutine(
        *this, GiveUpOnSilentForm([onFailure](const std::string& error) { onFailure(error, Answer::First); }));
    // A guard that has stopped by itself has given up, and counted the form as answered.
    const auto stopGuard = [guard] {
        const Answer answer = guard.IsRunning() ? Answer::First : Answer::Repeated;
        guard.Stop();
        return answer;
    };

    try
    {
        ConsentBridge::Instance().LoadAndShowConsentFormIfRequired(
            [this, stopGuard] { MarkFormAnswered(stopGuard()); },
            [stopGuard, onFailure](const std::string& error) { onFailure(error, stopGuard()); });
    }
    catch (const std::exception& exception)
    {
        guard.Stop();
        Debug::LogException(HandledException(exception, "Load and Show consent form native call failed."));
        MarkAnswered();
    }
}

// A form that has just gone is given a whole time-out more, so that its answer is not overtaken on its way.
Engine::Routine UmpConsentProvider::GiveUpOnSilentForm(FailureAction onFailure)
{
    bool wasOnScreen = false;
    for (bool keepWaiting = true; keepWaiting;)
    {
        co_await Engine::RealTime(Timeout);
        const bool isOnScreen = ConsentBridge::Instance().IsFormOnScreen();
        keepWaiting = isOnScreen || wasOnScreen;
        wasOnScreen = isOnScreen;
    }
    onFailure("The consent form neither appeared nor answered in time.");
}

// Whatever came of the form, a consent, a refusal or a failure, counts as its answer, and the installation keeps that
// it has been asked.
void UmpConsentProvider::MarkFormAnswered(Answer answer)
{
    Engine::Log().Write(Engine::LogLevel::Info, "[UMP] Marking the form answered.");
    DataCache::SaveInt(DataKey, 1);
    MarkAnswered(answer);
}

// A question asked again may bring another answer, which is then reported as a new one.
void UmpConsentProvider::MarkAnswered(Answer answer)
{
    _isAnswered = true;
    const bool isGiven = IsConsentGiven();
    _isRepeatedAnswer = answer == Answer::Repeated && isGiven == _wasGiven;
    _wasGiven = isGiven;
    (isGiven ? OnConsentGiven : OnConsentWithdrawn).Raise();
    _isRepeatedAnswer = false;
}

void UmpConsentProvider::ShowConsentForm(Engine::Action onFormDismissed, FailureAction onFailure)
{
    const bool wantsFailures = static_cast<bool>(onFailure);
    const auto failOnce = [pending = std::make_shared<FailureAction>(std::move(onFailure))](const std::string& error) {
        Engine::InvokeIfSet(std::exchange(*pending, {}), error);
    };

    const Engine::RoutineHandle timeout = Engine::After(*this, Timeout, [failOnce] {
        if (ConsentBridge::Instance().IsFormOnScreen())
            return;
        NotifyFormDidNotOpen();
        failOnce("The consent form did not open in time.");
    });

    ConsentBridge::Instance().ShowPrivacyOptionsForm(
        [this, timeout, onFormDismissed = std::move(onFormDismissed)] {
            timeout.Stop();
            MarkAnswered();
            Engine::InvokeIfSet(onFormDismissed);
        },
        [=](const std::string& error) {
            timeout.Stop();
            if (wantsFailures)
                NativePopups::Notify("Could not show consent form: " + error);
            failOnce(error);
        });
}

} // namespace Tessel
