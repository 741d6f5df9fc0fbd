/*
 * Builds QA pages that read and change the live consent state. The consent page goes through
 * ConsentManager, so its buttons have the same effects as the real answers. The plug-in page calls
 * the bridge directly and shows results in native popups. The tracking page prints a report and
 * changes nothing.
 */
#include "Tessel/Modules/Consent/ConsentDebugPages.h"

#include "Tessel/Modules/Consent/Att/AttManager.h"
#include "Tessel/Modules/Consent/ConsentManager.h"
#include "Tessel/Modules/Consent/Ump/ConsentBridge.h"
#include "Tessel/Modules/Consent/Ump/UmpConsentProvider.h"
#include "Tessel/Utilities/UiUtilities.h"
#include "Tessel/device/Native.h"
#include "Tessel/device/NativePopups.h"
#include "Tessel/installation/InstallationInfo.h"
#include "engine/io/PreferenceStore.h"

namespace Tessel
{
namespace
{

using Engine::BoolText;

// Makes a button action out of a request of the bridge, chosen by member pointer. The name is
// copied into both callbacks, since the answer may come after the action has returned. For
// "ShowPrivacyOptionsForm" the popup reads "ShowPrivacyOptionsForm Succeeded." or
// "ShowPrivacyOptionsForm failed with error: " and the error.
Engine::Action RequestAndNotify(const std::string& name, void (IConsentBridge::*request)(Engine::Action, FailureAction))
{
    return [name, request] {
        (ConsentBridge::Instance().*
         request)([name] { NativePopups::Notify(name + " Succeeded."); },
                  [name](const std::string& error) { NativePopups::Notify(name + " failed with error: " + error); });
    };
}

void RemoveProviderPrefs()
{
    // Withdraws through a temporary provider, not the one ConsentManager holds. The form
    // provider's own key and the bridge are cleared separately.
    ConcreteWithdrawableConsentProvider().WithdrawConsent();
    Engine::Prefs().DeleteKey(UmpConsentProvider::DataKey);
    ConsentBridge::Instance().Reset();
}

std::string TrackingReport()
{
    const AttManager& tracking = AttManager::Instance();
    const IAttProvider& provider = tracking.Provider();

    std::string report;
    // On a reference to a polymorphic type, typeid gives the type of the actual object, such as
    // AndroidAttProvider, not IAttProvider.
    UiUtilities::AppendValue(report, "Provider", Engine::ShortTypeName(typeid(provider)));
    UiUtilities::AppendValue(report, "Version", tracking.ProviderVersion());
    UiUtilities::AppendValue(report, "Status", tracking.CurrentAttStatus());
    UiUtilities::AppendValue(report, "Needs to be shown", !tracking.IsAttAnswered());
    UiUtilities::AppendValue(report, "New user", InstallationInfo::LaunchType() == LaunchTypes::FirstLaunch);
    return report;
}

} // namespace

void ConsentDebugMenu::Start()
{
    // The lambdas below capture the singleton itself through this reference, so they stay valid
    // after Start has returned.
    ConsentManager& consent = ConsentManager::Instance();
    AddText("Terms Accepted", [&consent] { return BoolText(consent.AreTermsAccepted()); });
    // Takes the same path as a player's answer, so pressing it while the terms have no record also
    // counts as the first answer for analytics.
    AddButton("Accept Terms And Targeted Ads", [&consent] { consent.AcceptTermsAndTargetedAds(); });
    AddButton("Accept Terms", [&consent] { consent.AcceptTermsOnly(); });

    // Ads() throws std::logic_error until ConsentManager is initialized, whereas AdsProviderName()
    // further down returns an empty string.
    AddText("Targeted Ads Enabled", [&consent] { return BoolText(consent.Ads().IsConsentGiven()); });
    AddButton("Enable Targeted Ads", [&consent] { consent.Ads().GiveConsent(); });
    // Decided once, when the page starts. Opt-in users change their answer through the form, the
    // others withdraw directly.
    if (consent.IsOptInUser())
        AddButton("Show Consent Form", [&consent] { consent.ShowConsentForm(); });
    else
        AddButton("Disable Targeted Ads", [&consent] { consent.Ads().WithdrawConsent(); });

    AddText("Country Code", Native::CountryCode);
    // The value comes from ConsentUtilities::IsEuropeanUser(). A non-European user who is given
    // OptInWithRequestConsentProvider therefore shows as false here.
    AddText("Is in OptIn country", [&consent] { return BoolText(consent.IsOptInUser()); });
    AddText("Current provider", [&consent] { return consent.AdsProviderName(); });
}

void UmpConsentDebugPage::Start()
{
    IConsentBridge& bridge = ConsentBridge::Instance();
    // Called here, so the text keeps the code read at Start, while the row below passes a
    // function.
    AddText("Country Code", Native::CountryCode());
    AddText("TestDeviceEnabled", [&bridge] { return BoolText(bridge.IsTestDeviceEnabled()); });
    // Reads the state when pressed, so a second press undoes the first.
    AddButton("Toggle Test Device", [&bridge] { bridge.SetTestDevice(!bridge.IsTestDeviceEnabled()); });
    AddButton("Remove Provider Prefs", "RemoveProviderPrefs", RemoveProviderPrefs);

    AddButton("Request Consent Info Update",
              RequestAndNotify("RequestConsentInfoUpdate", &IConsentBridge::RequestConsentInfoUpdate));
    AddButton("Load and Show Consent form if required",
              RequestAndNotify("LoadAndShowConsentFormIfRequired", &IConsentBridge::LoadAndShowConsentFormIfRequired));
    AddButton("Show Privacy Options Form",
              RequestAndNotify("ShowPrivacyOptionsForm", &IConsentBridge::ShowPrivacyOptionsForm));

    AddButton("Are Privacy Options Required", [&bridge] {
        NativePopups::Notify(
            fmt::format("Privacy options {} required.", bridge.ArePrivacyOptionsRequired() ? "are" : "are not"));
    });
    const auto tellIfAdsCanBeRequested = [&bridge] {
        NativePopups::Notify(fmt::format("Ads {} be requested.", bridge.CanRequestAds() ? "can" : "can not"));
    };
    const auto reset = [&bridge] { bridge.Reset(); };
    AddButton("Can Request Ads", tellIfAdsCanBeRequested, /*shouldBeGrouped=*/true);
    AddButton("Reset", reset, /*shouldBeGrouped=*/true);
}

void AttDebugMenu::Start()
{
    // On a platform that is neither Android nor iOS the page stays empty.
    if (Native::IsAndroid())
        AddText("ATT not supported on Android", "");
    else if (Native::IsIos())
        AddLongText("ATT", TrackingReport);
}

} // namespace Tessel
