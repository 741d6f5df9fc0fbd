#pragma once

#include "platform/appsflyer/IAppsFlyerSdk.h"

namespace Platform
{

/// Attributes the installation as the device profile's "attribution" says. Nothing is sent anywhere.
class DesktopAppsFlyer final : public IAppsFlyerSdk
{
public:
    static constexpr const char* Service = "AppsFlyer";
    static constexpr const char* AdRevenueService = "AppsFlyerAdRevenue";
    /// The request to script, for conversion data that fails, comes late or never comes.
    static constexpr const char* ConversionRequest = "AppsFlyer.ConversionData";

    /// Installs this and the ad-revenue SDK.
    static void Install();

    void InitSdk(const std::string& developerKey, const std::optional<std::string>& appId,
                 Engine::Handle<IAppsFlyerConversionData> listener) override;
    void StartSdk() override;
    void SetIsDebug(bool enabled) override;
    void AnonymizeUser(bool anonymous) override;
    void SendEvent(const std::string& name, const AppsFlyerValues& values) override;
    void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                      const AppsFlyerValues& parameters) override;
    void AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const AppsFlyerValues& parameters,
                               Engine::Handle<IAppsFlyerUserInvite> listener) override;

private:
    Engine::Handle<IAppsFlyerConversionData> _listener;
};

} // namespace Platform
