/*
 * Restores the last reported variant from the preferences, then runs Report at once and again
 * after a fetch. Report awaits the value and sets the user property each time, but sends the
 * events only when the variant differs from the last one.
 */
#include "Tessel/Modules/Analytics/trackers/RemoteConfigVariation.h"

#include "Tessel/Modules/Analytics/Reporting.h"
#include "Tessel/diagnostics/CrashReports.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/services/IRemoteConfig.h"
#include "engine/io/PreferenceStore.h"
#include "platform/Sdk.h"
#include "platform/appsflyer/IAppsFlyerSdk.h"
#include "platform/firebase/IFirebaseAnalyticsSdk.h"

namespace Tessel::AnalyticsSystem
{

void RemoteConfigVariation::Initialize(IRemoteConfig& remoteConfig)
{
    _remoteConfig = &remoteConfig;
    _lastReported = Engine::Prefs().GetString(PrefsKey);

    const auto report = [this] { Engine::StartRoutine(*this, Report()); };
    remoteConfig.OnConfigFetched.Subscribe(*this, report);
    report();
}

Engine::Routine RemoteConfigVariation::Report()
{
    std::string variant = co_await _remoteConfig->GetStringAsync(RemoteKey);
    // An empty answer counts as variant 0, which is reported as rcid_0.
    if (variant.empty())
        variant = DefaultVariant;

    const std::string name = "rcid_" + variant;
    Platform::Sdk<Platform::IFirebaseAnalyticsSdk>().SetUserProperty(UserProperty, name);
    if (variant == _lastReported)
        co_return;

    try
    {
        // The variant is recorded before the events go out, so one that throws is not sent again
        // for the same variant.
        _lastReported = variant;
        Engine::Prefs().SetString(PrefsKey, variant);
        Platform::Sdk<Platform::IAppsFlyerSdk>().SendEvent(name, {});
        Send(Group::AutoTracker, name);
    }
    catch (const std::exception& error)
    {
        CrashReports::LogException(error);
        Debug::LogException(error);
    }
}

} // namespace Tessel::AnalyticsSystem
