#pragma once

#include "engine/core/Object.h"

#include <boost/describe.hpp>

#include <map>
#include <optional>
#include <string>

namespace Platform
{

using AppsFlyerValues = std::map<std::string, std::string>;

/// Hears where the installation came from. Called on the main thread.
class IAppsFlyerConversionData
{
public:
    virtual ~IAppsFlyerConversionData() = default;

    virtual void onConversionDataSuccess(const std::string& json) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& data) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

/// Hears of the links that the SDK makes. Called on the main thread.
class IAppsFlyerUserInvite
{
public:
    virtual ~IAppsFlyerUserInvite() = default;

    virtual void onInviteLinkGenerated(const std::string& link) = 0;
    virtual void onInviteLinkGeneratedFailure(const std::string& error) = 0;
    virtual void onOpenStoreLinkGenerated(const std::string& link) = 0;
};

/// Attribution, in-app events and cross-promotion.
class IAppsFlyerSdk
{
public:
    virtual ~IAppsFlyerSdk() = default;

    /// Only iOS has an app id.
    virtual void InitSdk(const std::string& developerKey, const std::optional<std::string>& appId,
                         Engine::Handle<IAppsFlyerConversionData> listener) = 0;
    /// The conversion data follows.
    virtual void StartSdk() = 0;
    virtual void SetIsDebug(bool enabled) = 0;
    virtual void AnonymizeUser(bool anonymous) = 0;

    virtual void SendEvent(const std::string& name, const AppsFlyerValues& values) = 0;

    virtual void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                              const AppsFlyerValues& parameters) = 0;
    /// The listener is given the store's link, and opens it.
    virtual void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                       const AppsFlyerValues& parameters,
                                       Engine::Handle<IAppsFlyerUserInvite> listener) = 0;
};

enum class MediationNetworkType
{
    GoogleAdMob,
    AppLovinMax,
    Custom
};
BOOST_DESCRIBE_ENUM(MediationNetworkType, GoogleAdMob, AppLovinMax, Custom)

/// The part that is told what each ad earned.
class IAppsFlyerAdRevenueSdk
{
public:
    virtual ~IAppsFlyerAdRevenueSdk() = default;

    virtual void Start() = 0;
    virtual void SetIsDebug(bool enabled) = 0;
    virtual void LogAdRevenue(const std::string& adNetwork, MediationNetworkType mediation, double revenue,
                              const std::string& currency, const AppsFlyerValues& additionalParameters) = 0;
};

} // namespace Platform
