/*
 * Plays the AppsFlyer attribution and ad-revenue SDKs. Most calls are just passed to TakeCall
 * under their service name; StartSdk and AttributeAndOpenStore also ask the device for an answer
 * and report to a listener. InitSdk has to come before StartSdk, which uses the listener stored by
 * then. A saved AttributionState tells the first launch from later ones.
 */
#include "platform/desktop/appsflyer/DesktopAppsFlyer.h"

#include "platform/Sdk.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/SdkCalls.h"

namespace Platform
{
namespace
{

struct AttributionState
{
    // Stays false until conversion data has been delivered for the first time.
    bool attributed = false;
};
BOOST_DESCRIBE_STRUCT(AttributionState, (), (attributed))

void DeliverConversionData(IAppsFlyerConversionData& listener, bool success)
{
    DesktopDevice& device = DesktopDevice::Current();
    // Read before the mark is saved below, because the data must report the state as it was.
    const bool isFirstLaunch = !device.LoadState<AttributionState>(DesktopAppsFlyer::Service).attributed;

    // Once it has the data, the SDK answers from its cache.
    if (!success || (isFirstLaunch && !Engine::IsOnline()))
        return listener.onConversionDataFail("The server cannot be reached");

    // Reached only when the data can be delivered. A first launch that is offline fails and leaves
    // the mark unset, so the next attempt still reports is_first_launch as true. Once marked, a
    // launch succeeds offline too, with false.
    if (isFirstLaunch)
        device.SaveState(DesktopAppsFlyer::Service, AttributionState{.attributed = true});

    // The listener gets the profile's attribution and the added flag as one JSON text.
    Engine::Json data = Engine::ToJson(device.GetProfile().attribution);
    data["is_first_launch"] = isFirstLaunch;
    listener.onConversionDataSuccess(Engine::PrintJson(data));
}

class DesktopAdRevenue final : public IAppsFlyerAdRevenueSdk
{
public:
    static constexpr const char* Service = DesktopAppsFlyer::AdRevenueService;

    void Start() override { TakeCall(Service, "Start"); }
    void SetIsDebug(bool enabled) override { TakeCall(Service, "SetIsDebug", enabled); }

    void LogAdRevenue(const std::string& adNetwork, MediationNetworkType mediation, double revenue,
                      const std::string& currency, const AppsFlyerValues& additionalParameters) override
    {
        TakeCall(Service, "LogAdRevenue", adNetwork, mediation, revenue, currency, additionalParameters);
    }
};

} // namespace

void DesktopAppsFlyer::Install()
{
    InstallSdk<IAppsFlyerSdk>(std::make_shared<DesktopAppsFlyer>());
    InstallSdk<IAppsFlyerAdRevenueSdk>(std::make_shared<DesktopAdRevenue>());
}

void DesktopAppsFlyer::InitSdk(const std::string& /*developerKey*/, const std::optional<std::string>& appId,
                               Engine::Handle<IAppsFlyerConversionData> listener)
{
    // The key is a secret, so it stays out of the journal.
    TakeCall(Service, "InitSdk", appId);
    // Kept for StartSdk; nothing is delivered yet.
    _listener = std::move(listener);
}

void DesktopAppsFlyer::StartSdk()
{
    TakeCall(Service, "StartSdk");
    // The answer holds its own copy of the listener, so a later InitSdk does not redirect a
    // request already under way, and this object need not outlive it.
    DesktopDevice::Current().Answer(ConversionRequest, AnswerThread::Main, [listener = _listener](bool success) {
        if (listener)
            DeliverConversionData(*listener, success);
    });
}

void DesktopAppsFlyer::SetIsDebug(bool enabled)
{
    TakeCall(Service, "SetIsDebug", enabled);
}

void DesktopAppsFlyer::AnonymizeUser(bool anonymous)
{
    TakeCall(Service, "AnonymizeUser", anonymous);
}

void DesktopAppsFlyer::SendEvent(const std::string& name, const AppsFlyerValues& values)
{
    TakeCall(Service, "SendEvent", name, values);
}

void DesktopAppsFlyer::RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                                    const AppsFlyerValues& parameters)
{
    TakeCall(Service, "RecordCrossPromoteImpression", appId, campaign, parameters);
}

void DesktopAppsFlyer::AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                             const AppsFlyerValues& parameters,
                                             Engine::Handle<IAppsFlyerUserInvite> listener)
{
    RecordCall(Service, "AttributeAndOpenStore", appId, campaign, parameters);
    // Escaping keeps an id with a character such as & from being read as a further parameter.
    const std::string link = "market://details?id=" + Engine::EscapeUrl(appId);
    // The store is not opened here: the listener receives the link. After a failure it is not
    // called at all.
    DesktopDevice::Current().Answer("AppsFlyer.AttributeAndOpenStore", AnswerThread::Main, [=](bool success) {
        if (listener && success)
            listener->onOpenStoreLinkGenerated(link);
    });
}

} // namespace Platform
