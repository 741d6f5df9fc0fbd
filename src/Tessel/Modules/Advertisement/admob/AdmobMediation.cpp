/*
 * Drives the AdMob back end through the one bridge to the plug-in. `InitializeAsync` passes on the
 * consent, sets up Amazon, starts the plug-in and then waits for a flag that the plug-in's
 * callback sets. The ads themselves come from the creators that `OnSetup` returns.
 */
#include "Tessel/Modules/Advertisement/admob/AdmobMediation.h"

#include "Tessel/Modules/Advertisement/admob/AdmobClients.h"
#include "Tessel/Modules/Advertisement/admob/AdmobMediationBridge.h"
#include "Tessel/Modules/Consent/ConsentManager.h"
#include "Tessel/Modules/Consent/ConsentUtilities.h"
#include "Tessel/device/Native.h"
#include "Tessel/device/NativePopups.h"
#include "Tessel/diagnostics/Debug.h"
#include "engine/text/Text.h"

namespace Tessel::Admob
{
namespace
{

Bridge::AdmobMediation& Plugin()
{
    return Bridge::AdmobMediation::Instance();
}

bool IsConsentGiven()
{
    return ConsentManager::Instance().Ads().IsConsentGiven();
}

} // namespace

std::string AdmobMediation::VersionString() const
{
    return "Admob Implementation v" + Plugin().ImplementationVersion();
}

std::string AdmobMediation::ExtraVersionString() const
{
    return "SDK Version v" + Plugin().Version();
}

ITimerData AdmobMediation::TimerData() const
{
    return {.FooterRefresh = 15,
            .FooterTryAgain = 10,
            .MrecRefresh = 60,
            .MrecTryAgain = 10,
            .InterstitialTryAgain = 10,
            .RewardedTryAgain = 10};
}

void AdmobMediation::UpdateTestDeviceStatus()
{
    Debug::Log(fmt::format("Update Admob test mode status: {0}", Engine::BoolText(IsTestModeEnabled())));
    Plugin().EnableTestMode(IsTestModeEnabled());
}

void AdmobMediation::OpenAdDebugger()
{
    // The handler may open a popup directly, since the bridge calls it on the main thread.
    Plugin().OpenAdInspector(
        [](const std::string& error) { NativePopups::Notify("Ad Inspector failed to show.\n\n" + error); });
}

// In Europe the plug-in reads the answer from Google's own consent form.
void AdmobMediation::UpdateConsent()
{
    if (!ConsentManager::Instance().IsOptInUser())
        Plugin().UpdateConsentStatus(ConsentUtilities::IsOptInUser(), IsConsentGiven());
}

Engine::Routine AdmobMediation::InitializeAsync()
{
    // Skips opt-in users, but their two answers still reach the plug-in as arguments of
    // `Initialize` below.
    UpdateConsent();
    const AdsConfig::AmazonConfig& amazon = Config().Amazon;
    Plugin().InitializeAmazonAps(amazon.AppId, amazon.FooterId, amazon.InterstitialId, Native::IsPhone(),
                                 amazon.ContentUrl, amazon.IsTestModeEnabled);
    // The callback holds the flag and not `this`, so an answer that comes after the mediation is
    // gone still writes to live memory.
    Plugin().Initialize(ConsentUtilities::IsOptInUser(), IsConsentGiven(), [flag = _isInitialized] { *flag = true; });
    // Waiting on a flag rather than on an event means that an answer given before this line is not
    // missed.
    co_await Engine::Until([this] { return IsInitialized(); });
}

AdsFactory::FactoryData AdmobMediation::OnSetup()
{
    return ClientCreators();
}

} // namespace Tessel::Admob
