#pragma once

#include "engine/routines/Routine.h"

#include <string>

namespace Tessel
{

class IEventManager;
class IFirebaseAnalytics;
class IRemoteConfig;
struct AppsFlyerConversionData;

class IAppsflyerRemoteConfigMediator
{
public:
    virtual ~IAppsflyerRemoteConfigMediator() = default;

    /// The fetch has been released.
    virtual bool CanProceedToGameplay() const = 0;
    /// Ends when the defaults are set. The release may follow later.
    virtual Engine::Routine InitializeRemoteConfigAsync(IRemoteConfig& remoteConfig, IFirebaseAnalytics& analytics,
                                                        IEventManager& eventManager) = 0;
};

/// Remote settings may differ by campaign, so the first fetch is held back until the user's acquisition category is
/// set as a user property, or until the wait for it has lasted too long.
class AppsflyerRemoteConfigMediator final : public IAppsflyerRemoteConfigMediator, public Engine::Object
{
public:
    /// Present once the property has been set, after which no launch waits.
    static constexpr const char* SetupPrefsKey = "appsflyer-rc-setup";
    /// A category that came too late for its own launch.
    static constexpr const char* CampaignPrefsKey = "appsflyer-rc-campaign";
    static constexpr const char* FirebasePropertyKey = "ua_cat";
    static constexpr std::chrono::milliseconds Timeout{7000};

    bool CanProceedToGameplay() const override { return _isOnline; }
    Engine::Routine InitializeRemoteConfigAsync(IRemoteConfig& remoteConfig, IFirebaseAnalytics& analytics,
                                                IEventManager& eventManager) override;

private:
    void WaitForAttribution();
    void StartTimeout();
    void OnConversionData(const AppsFlyerConversionData& data);
    Engine::Routine SetCategoryAndBringOnline(std::string category);
    void BringOnline();

    IRemoteConfig* _remoteConfig = nullptr;
    IFirebaseAnalytics* _analytics = nullptr;
    IEventManager* _eventManager = nullptr;
    bool _isOnline = false;
};

} // namespace Tessel
