/*
 * Turns a change of the personalised ads switch into a call on the ads provider: a consent goes
 * through at once, a withdrawal only after a native question.
 */
#include "Tessel/Modules/Consent/ConsentUiUtility.h"

#include "Tessel/Modules/Consent/ConsentManager.h"
#include "Tessel/device/NativePopups.h"
#include "Tessel/localization/LocalizationController.h"
#include "Tessel/threading/ThreadManager.h"

namespace Tessel
{

void ConsentUiUtility::PromptForConsentChange(bool newValue, Engine::Action onConsentKept)
{
    if (newValue)
        return ConsentManager::Instance().Ads().GiveConsent();

    using ActionExtensions::InvokeOnMainThread;
    using LocalizationController::Get;
    // Both answers pass through InvokeOnMainThread, and the ads provider is looked up only once
    // the withdrawal has been confirmed.
    NativePopups::Question(
        Get("ts_gdpr_consent_settings_popup_title"), Get("ts_gdpr_consent_settings_popup_message"),
        Get("ts_gdpr_consent_settings_popup_keep"), [kept = std::move(onConsentKept)] { InvokeOnMainThread(kept); },
        Get("ts_gdpr_consent_settings_popup_revoke"),
        [] { InvokeOnMainThread([] { ConsentManager::Instance().Ads().WithdrawConsent(); }); });
}

} // namespace Tessel
