/*
 * Gives the analytics tests a back-end run that can start analytics, and reads back the recorded
 * calls of the providers by service and method. A launch has to come before StartAnalytics, which
 * takes the remote configuration from it.
 */
#pragma once

#include "Tessel/Modules/Analytics/Analytics.h"
#include "Tessel/Modules/Facebook/FacebookManager.h"
#include "Tessel/Modules/Firebase/RemoteConfig/RemoteConfig.h"
#include "support/BackEndRun.h"

namespace Testing
{

struct AnalyticsRun : BackEndRun
{
    void StartAnalytics(Tessel::AnalyticsConfig config = {})
    {
        Tessel::Analytics::Initialize(Tessel::RemoteConfig::Instance(), &Tessel::FacebookManager::CreateInstance(),
                                      config);
        // Lets half a second pass, so that events from the start are recorded before a test looks.
        RunFor(std::chrono::milliseconds(500));
    }

    /// With the launch's own events out of the way.
    void LaunchStarted()
    {
        LaunchAndFetch();
        StartAnalytics();
        ForgetLogAndCalls();
    }

    std::vector<std::string> FirebaseEvents() const { return Calls("FirebaseAnalytics", "LogEvent"); }
    std::vector<std::string> Properties() const { return Calls("FirebaseAnalytics", "SetUserProperty"); }
    std::vector<std::string> FacebookEvents() const { return Calls("Facebook", "LogAppEvent"); }
    std::vector<std::string> AppsFlyerEvents() const { return Calls("AppsFlyer", "SendEvent"); }
};

} // namespace Testing
