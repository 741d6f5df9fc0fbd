/*
 * Connects the legal page with the consent manager and the app's links. Setup reads the present
 * consent and then subscribes to its changes; a tap on the switch only asks for a change, and the
 * events move the switch.
 */
#include "screens/settings/pages/LegalSettingsSubPanel.h"

#include "Tessel/Modules/Consent/ConsentManager.h"
#include "Tessel/Modules/Consent/ConsentUiUtility.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/device/Native.h"
#include "table/sound/SoundManager.h"

namespace Canasta
{
namespace
{

using namespace Tessel;
using Engine::Guarded;

// The pointer to member lets one function serve both links; the app's data is read only at the
// tap.
void OpenLink(std::string AppDeclination::*link)
{
    Guarded([link] {
        PlayButtonSound();
        Native::OpenUrl(AppDeclinationManager::Required().*link, "");
    });
}

} // namespace

void LegalSettingsSubPanel::Setup()
{
    IWithdrawableConsentProvider& ads = ConsentManager::Instance().Ads();
    // The starting state is no change by the player, so it is set without notifying.
    _toggle.SetIsOnWithoutNotify(ads.IsConsentGiven());
    ads.OnConsentGiven.Subscribe(*this, [this] { _toggle.SetIsOn(true); });
    ads.OnConsentWithdrawn.Subscribe(*this, [this] { _toggle.SetIsOn(false); });
    _consentButtonVisual = ads.GetConsentType() == ConsentType::Ump;
    _targetedAdsVisual = ads.GetConsentType() == ConsentType::TargetedAds;
}

void LegalSettingsSubPanel::changeTargetedAds() const
{
    Guarded([] {
        PlayButtonSound();
        // Asks for the opposite of the present state: with consent given, the argument is false.
        ConsentUiUtility::PromptForConsentChange(!ConsentManager::Instance().Ads().IsConsentGiven(), [] {});
    });
}

void LegalSettingsSubPanel::showConsentForm() const
{
    Guarded([] { ConsentManager::Instance().ShowConsentForm({}, {}); });
}

void LegalSettingsSubPanel::openPrivacy() const
{
    OpenLink(&AppDeclination::PrivacyAndPolicyLink);
}

void LegalSettingsSubPanel::openTerms() const
{
    OpenLink(&AppDeclination::UserAgreementLink);
}

} // namespace Canasta
