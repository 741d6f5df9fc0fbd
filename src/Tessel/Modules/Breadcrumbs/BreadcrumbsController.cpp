/*
 * Drives the breadcrumb switches from a table that ties a key to a setter and a remote field.
 * Initialize first applies what an earlier run stored, then starts reading the remote section and
 * repeats that after each fetch. A section that arrives updates the live setting, the preference
 * and the crash key together, so the three stay in step.
 */
#include "Tessel/Modules/Breadcrumbs/BreadcrumbsController.h"

#include "Tessel/Modules/Firebase/RemoteConfig/RemoteConfig.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/services/DeserializedRemoteConfigExtensions.h"
#include "Tessel/threading/ThreadManager.h"
#include "engine/io/PreferenceStore.h"
#include "platform/Sdk.h"
#include "platform/firebase/ICrashlyticsSdk.h"

namespace Tessel::BreadcrumbsController
{
namespace
{

// One row of the table below. The member pointer picks the field of BreadcrumbsData that decides
// the switch, so a new switch needs a row and a field but no new code in the loops.
struct Switch
{
    const char* key;
    void (*set)(bool);
    bool BreadcrumbsData::*remoteValue;
};

constexpr Switch Switches[] = {
    {BreadcrumbsEnabled, Debug::SetBreadcrumbsEnabled, &BreadcrumbsData::Enabled},
    {BreadcrumbsOnTopOfLogs, Debug::SetBreadcrumbsOnTopOfLogs, &BreadcrumbsData::AddOnTopOfDebugLog},
};

// Straight to the SDK, so that even a crash before Firebase is ready says whether breadcrumbs were on.
void SetCrashKey(const char* key, bool isOn)
{
    Platform::Sdk<Platform::ICrashlyticsSdk>().SetCustomKey(key, Engine::BoolText(isOn));
}

Engine::Routine ApplySection()
{
    const auto section = co_await DeserializedRemoteConfigExtensions::DeserializeAsync<BreadcrumbsData>(
        RemoteConfig::Instance(), BreadcrumbsRc, "Breadcrumbs");
    // Without a section the switches and their stored values stay as they were.
    if (!section)
        co_return;

    for (const auto& [key, set, remoteValue] : Switches)
    {
        const bool isOn = *section.*remoteValue;
        set(isOn);
        Engine::Prefs().SetInt(key, isOn ? 1 : 0);
        SetCrashKey(key, isOn);
    }
}

void Apply()
{
    TaskExtensions::FireAndForget(ApplySection());
}

} // namespace

void Initialize()
{
    // Writes false for every switch first, so that a crash report carries the keys even when
    // nothing was stored. A stored 1 then overwrites it below.
    for (const Switch& each : Switches)
        SetCrashKey(each.key, false);

    for (const Switch& each : Switches)
    {
        if (Engine::Prefs().GetInt(each.key) != 0)
        {
            each.set(true);
            SetCrashKey(each.key, true);
        }
    }

    // Covers a configuration that is already there. The subscription covers the later fetches.
    Apply();
    RemoteConfig::Instance().OnConfigFetched.Subscribe(Engine::Runtime::Current(), Apply);
}

} // namespace Tessel::BreadcrumbsController
