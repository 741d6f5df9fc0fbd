/*
 * Takes MAX, and Amazon where it is configured, through set-up, consent and start.
 * AMediation::Setup stores the configuration and then calls OnSetup, which passes on the SDK key
 * and answers the client creators. InitializeAsync follows, since it needs that key and the Amazon
 * app id.
 */
#include "Tessel/Modules/Advertisement/max/MaxMediation.h"

#include "Tessel/Modules/Advertisement/max/MaxClients.h"
#include "Tessel/Modules/Consent/ConsentManager.h"
#include "Tessel/device/Native.h"
#include "Tessel/diagnostics/Debug.h"
#include "engine/text/Text.h"
#include "platform/Sdk.h"
#include "platform/ads/IAmazonSdk.h"
#include "platform/ads/IMaxSdk.h"
#include "qa/TestDevice.h"

namespace Tessel::MaxSdk
{

using namespace Platform;

bool MaxMediation::IsInitialized() const
{
    // InitializeAsync returns before MAX is ready, so readiness has to be asked for here.
    return Sdk<IMaxSdk>().IsInitialized();
}

std::string MaxMediation::VersionString() const
{
    return "Applovin Max v" + Sdk<IMaxSdk>().Version();
}

// The footer has no refresh of its own, because the SDK refreshes it.
ITimerData MaxMediation::TimerData() const
{
    return {.FooterRefresh = 0,
            .FooterTryAgain = 10,
            .MrecRefresh = 60,
            .MrecTryAgain = 10,
            .InterstitialTryAgain = 10,
            .RewardedTryAgain = 10};
}

void MaxMediation::UpdateTestDeviceStatus()
{
    Debug::Log(fmt::format("Update Max test mode status: {0}", Engine::BoolText(IsTestModeEnabled())));
    if (HasAmazon())
        Sdk<IAmazonSdk>().EnableTesting(IsTestModeEnabled());
}

void MaxMediation::OpenAdDebugger()
{
    Sdk<IMaxSdk>().ShowMediationDebugger();
}

void MaxMediation::UpdateConsent()
{
    // One answer serves both SDKs. Whatever is not a given consent goes to Amazon as an explicit
    // no, and do-not-sell is the reverse of consent.
    const bool given = ConsentManager::Instance().Ads().IsConsentGiven();
    if (HasAmazon())
        Sdk<IAmazonSdk>().SetConsentStatus(given ? AmazonConsent::EXPLICIT_YES : AmazonConsent::EXPLICIT_NO);
    IMaxSdk& max = Sdk<IMaxSdk>();
    max.SetHasUserConsent(given);
    max.SetIsAgeRestrictedUser(false);
    max.SetDoNotSell(!given);
}

Engine::Routine MaxMediation::InitializeAsync()
{
    const bool isTestDevice = TestDevice::Instance().IsEnabled();
    if (HasAmazon())
    {
        IAmazonSdk& amazon = Sdk<IAmazonSdk>();
        amazon.Initialize(Config().Amazon.AppId);
        amazon.EnableLogging(isTestDevice);
        amazon.SetAdNetworkInfo(AmazonAdNetwork::MAX);
    }
    // Consent is set before InitializeSdk, so that MAX already has it when it starts.
    UpdateConsent();
    Sdk<IMaxSdk>().SetVerboseLogging(isTestDevice);
    Sdk<IMaxSdk>().InitializeSdk();
    // Makes this a coroutine although it awaits nothing.
    co_return;
}

AdsFactory::FactoryData MaxMediation::OnSetup()
{
    Sdk<IMaxSdk>().SetSdkKey(Config().SdkKey);
    Sdk<IMaxSdk>().SetCreativeDebuggerEnabled(TestDevice::Instance().IsEnabled());
    return ClientCreators();
}

void MaxMediation::OnFooterReplaced()
{
    // With a length of 30 the SDK's refresh stays off, as the banner client's constructor left it;
    // with 0 the SDK takes over.
    if (Config().RemoteData.Timers.Lengths().FooterRefresh <= 0)
        Sdk<IMaxSdk>().StartBannerAutoRefresh(Config().FooterUnitId);
}

bool MaxMediation::HasAmazon() const
{
    return !Config().Amazon.AppId.empty() && !Native::IsEditor();
}

} // namespace Tessel::MaxSdk
