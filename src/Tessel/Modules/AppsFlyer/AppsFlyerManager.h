#pragma once

#include "Tessel/Modules/AppsFlyer/AppsFlyerConversionData.h"
#include "Tessel/patterns/Singletons.h"
#include "platform/appsflyer/IAppsFlyerSdk.h"

namespace Tessel
{

/// Starts the attribution SDK once the terms are accepted, and receives its callbacks.
class AppsFlyerManager final : public SingletonComponent<AppsFlyerManager>,
                               public Platform::IAppsFlyerConversionData,
                               public Platform::IAppsFlyerUserInvite
{
public:
    void InitializeSdk(const std::string& developerKey, const std::optional<std::string>& appId);
    /// For whoever starts listening after it has arrived.
    const std::optional<AppsFlyerConversionData>& ConversionData() const { return _conversionData; }

    void onConversionDataSuccess(const std::string& json) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& data) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void onInviteLinkGenerated(const std::string& link) override;
    void onInviteLinkGeneratedFailure(const std::string& error) override;
    void onOpenStoreLinkGenerated(const std::string& link) override;

protected:
    void OnAwake() override { GetObject().KeepAcrossScenes(); }

private:
    std::optional<AppsFlyerConversionData> _conversionData;
};

namespace AppsFlyerInitializer
{

/// The load hook after the first scene.
void Init();

} // namespace AppsFlyerInitializer
} // namespace Tessel
