/*
 * Shows how far the start-up object and its modules have come, and lets a tester start it or clear
 * the preferences. GetTesselStatusWithModules builds the text from a one-line summary followed by
 * a line per module, both coloured through the Looks table. The Initialize button first follows
 * the ads consent and then starts the initializer, so later consent changes reach the vendors'
 * SDKs through UpdateModuleStatus.
 */
#include "qa/pages/MainPage.h"

#include "Tessel/Utilities/UiUtilities.h"
#include "Tessel/config/Version.h"
#include "engine/io/PreferenceStore.h"
#include "platform/Sdk.h"
#include "platform/appsflyer/IAppsFlyerSdk.h"
#include "platform/facebook/IFacebookSdk.h"
#include "platform/firebase/ICrashlyticsSdk.h"
#include "platform/firebase/IFirebaseAnalyticsSdk.h"

namespace Tessel
{
namespace
{

using namespace ColorUtilities;
using enum ModuleStatus;

struct StatusLook
{
    ModuleStatus status;
    // The leading space in most labels separates an entry from the one before it in the summary.
    std::string_view countLabel;
    Engine::Color color;
};

/// In the order of the summary.
constexpr StatusLook Looks[]{{Error, "Error", Red},          {Initializing, " Initializing", Cyan},
                             {Disabled, " Disabled", White}, {Warning, " Warning", Yellow},
                             {Ready, " Ready", Green},       {WaitingInitialization, " Waiting", Yellow}};

// The pointer must not be null, since std::rethrow_exception requires one that holds an exception;
// both callers test it first. Rethrowing is how the text is reached, as an exception_ptr can't be
// read directly.
std::string InRed(const std::exception_ptr& failure)
{
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const std::exception& exception)
    {
        return ToRed(Engine::Describe(exception));
    }
}

void ClearPreferences()
{
    Engine::Prefs().DeleteAll();
    // Save comes after DeleteAll, so that the emptied store is what gets saved.
    Engine::Prefs().Save();
}

} // namespace

void MainPage::Start()
{
    AddText("Ts Version:", Version::Get());
    AddButton("Clear Preference Store", "ClearPreferences", ClearPreferences);
    AddButton("Initialize Tessel", "InitializeTessel", [this] { InitializeTessel(); });
    AddLongText("Tessel", GetTesselStatusWithModules);
}

// Reports the first thing that stands in the way, in this order: no instance, a stored exception,
// modules not collected, modules not started. The counts appear when none of these applies.
std::string MainPage::GetTesselStatus()
{
    TesselInitializer* initializer = TesselInitializer::Instance();
    if (!initializer)
        return ToYellow("Instance is NULL");
    if (initializer->GetException())
        return InRed(initializer->GetException());
    if (!initializer->ModulesCollected())
        return ToYellow("Modules haven't been Collected yet");

    // Indexing the map with an absent status yields 0, so the sum and the loop below need no
    // lookup checks.
    std::map<ModuleStatus, int> counts;
    for (const auto* module : initializer->AllModules())
        ++counts[module->GetStatus()];
    // Disabled and waiting modules don't count as started. With 2 disabled and 7 waiting the sum
    // is 0, and the message is shown in place of the counts.
    if (counts[Ready] + counts[Warning] + counts[Initializing] + counts[Error] == 0)
        return ToYellow("Modules haven't been Initialized yet");

    // One error, 2 disabled and 12 ready modules give "Error 1 Disabled 2 Ready 12", coloured
    // entry by entry; statuses with a count of 0 are skipped.
    std::string summary;
    for (const auto& [status, label, color] : Looks)
        if (counts[status] > 0)
            summary += UiUtilities::ColoredText(fmt::format("{} {}", label, counts[status]), color);
    return summary;
}

std::string MainPage::GetTesselStatusWithModules()
{
    std::string text = "Status: " + GetTesselStatus() + "\n\n";
    // Modules are listed even when the summary is an exception, as long as they were collected.
    if (TesselInitializer* initializer = TesselInitializer::Instance(); initializer && initializer->ModulesCollected())
        for (const auto* module : initializer->AllModules())
            text += fmt::format("{} - {}\n", module->Name, GetModuleInfo(*module));
    return ToGray(text);
}

std::string MainPage::GetModuleInfo(const TesselInitializer::ModuleInfo& module)
{
    // A module's exception replaces both its status and its message.
    if (module.InitializingException)
        return InRed(module.InitializingException);
    return StatusToString(module.GetStatus()) +
           ToWhite(module.ModuleMessageProvider ? " " + module.ModuleMessageProvider() : "");
}

std::string MainPage::StatusToString(ModuleStatus status)
{
    const auto* look = std::ranges::find(Looks, status, &StatusLook::status);
    // A status without an entry in Looks is written in white.
    return UiUtilities::ColoredText(Engine::EnumName(status), look == std::end(Looks) ? White : look->color);
}

void MainPage::InitializeTessel()
{
    // Follows the consent before initializing, so that a change during initialization isn't
    // missed. This happens even when there is no initializer.
    _consent.Follow(*this, [this] { UpdateModuleStatus(true); });
    if (TesselInitializer* initializer = TesselInitializer::Instance())
        initializer->Initialize();
}

void MainPage::UpdateModuleStatus(bool updated) const
{
    using namespace Platform;
    const bool given = _consent.IsGiven();
    Sdk<ICrashlyticsSdk>().SetCollectionEnabled(given);
    if (!updated)
        return;

    // AppsFlyer's switch is the inverse of the others: without consent it gets true, while the
    // collection switches get false.
    Sdk<IAppsFlyerSdk>().AnonymizeUser(!given);
    Sdk<IFirebaseAnalyticsSdk>().SetCollectionEnabled(given);
    Sdk<IFacebookSdk>().SetAutoLogAppEventsEnabled(given);
}

} // namespace Tessel
