/*
 * Carries what the AppsFlyer SDK learns about an install into the game. Init creates the
 * persistent component, which registers itself as receiver of the SDK's callbacks and starts the
 * SDKs once the terms are accepted. Conversion data is parsed, stored in the component and then
 * raised through EventManager, so a listener that comes late can read the stored copy instead. The
 * remaining callbacks write to the log, and a generated store link is also opened.
 */
#include "Tessel/Modules/AppsFlyer/AppsFlyerManager.h"

#include "Tessel/Modules/Analytics/Analytics.h"
#include "Tessel/Modules/Consent/ConsentManager.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/diagnostics/CrashReports.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/events/EventManager.h"
#include "platform/Sdk.h"
#include "qa/TestDevice.h"

namespace Tessel
{
namespace
{

using Platform::IAppsFlyerSdk;

void StartSdks()
{
    auto& attribution = Platform::Sdk<IAppsFlyerSdk>();
    auto& adRevenue = Platform::Sdk<Platform::IAppsFlyerAdRevenueSdk>();
    attribution.StartSdk();
    adRevenue.Start();

    const bool isTestDevice = TestDevice::Instance().IsEnabled();
    attribution.SetIsDebug(isTestDevice);
    adRevenue.SetIsDebug(isTestDevice);
}

// A std::exception from building or sending the event ends here as a crash report entry, so
// onConversionDataSuccess still goes on to raise its own event.
void SendAttribution(const AppsFlyerConversionData& data)
{
    try
    {
        const auto [parameters, sourceId, campaignName] = data.ToEventParameters();
        EventManager::Instance().EmitAttributionEventSent(sourceId, campaignName);
        Analytics::SendAppsFlyerCampaignEvent(parameters);
    }
    catch (const std::exception& exception)
    {
        CrashReports::LogException(HandledException(exception, "Appsflyer conversion data error"));
    }
}

} // namespace

void AppsFlyerManager::InitializeSdk(const std::string& developerKey, const std::optional<std::string>& appId)
{
    // Registers this object before anything is started, so the callbacks have their receiver from
    // the first one on.
    Platform::Sdk<IAppsFlyerSdk>().InitSdk(developerKey, appId, this);

    // The event tells of an acceptance given during this run. Terms accepted in an earlier run may
    // raise nothing now, so the state is checked first.
    if (IConsentManager& consent = ConsentManager::Instance(); consent.AreTermsAccepted())
        StartSdks();
    else
        consent.OnTermsAccepted.Subscribe(*this, StartSdks);
}

void AppsFlyerManager::onConversionDataSuccess(const std::string& json)
{
    Debug::Log("AppsFlyerManager: got conversion data = " + json);
    // Stored before the event goes out, so that handlers and ConversionData() agree. Newer data
    // replaces older data.
    const auto& data = _conversionData.emplace(AppsFlyerConversionData::Parse(json));
    // With is_first_launch false no campaign event is sent, yet listeners still get the data
    // below.
    if (data.is_first_launch)
        SendAttribution(data);
    EventManager::Instance().EmitOnConversionDataReceived(data);
}

void AppsFlyerManager::onConversionDataFail(const std::string& error)
{
    Debug::LogError("AppsFlyerManager: got conversion data error = " + error);
}

void AppsFlyerManager::onAppOpenAttribution(const std::string& data)
{
    Debug::Log("AppsFlyerManager: got onAppOpenAttribution = " + data);
}

void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error)
{
    Debug::LogError("AppsFlyerManager: got onAppOpenAttributionFailure error = " + error);
}

void AppsFlyerManager::onInviteLinkGenerated(const std::string& link)
{
    Debug::Log("AppsFlyerManager: generated userInviteLink " + link);
}

void AppsFlyerManager::onInviteLinkGeneratedFailure(const std::string& error)
{
    Debug::LogError("AppsFlyerManager: invite link generated failure " + error);
}

void AppsFlyerManager::onOpenStoreLinkGenerated(const std::string& link)
{
    Debug::Log("AppsFlyerManager: onOpenStoreLinkGenerated: generated store link " + link);
    Engine::OpenUrl(link);
}

void AppsFlyerInitializer::Init()
{
    auto& manager = Engine::Scenes().CreatePersistentObject("AppsFlyerInitializer").Add<AppsFlyerManager>();
    // Off iOS the pointer stays null, and InitSdk gets nullopt in place of an app id.
    const AppDeclinationIOS* ios =
        Engine::Device().platform == Engine::RuntimePlatform::IOS ? AppDeclinationManager::IOS() : nullptr;
    manager.InitializeSdk(AppDeclinationManager::Required().AppsFlyerTracker,
                          ios ? std::optional(ios->AppleId) : std::nullopt);
}

} // namespace Tessel
