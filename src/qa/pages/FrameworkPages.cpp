/*
 * Builds debug pages that show or drive parts of the framework: the device id and the opt-out,
 * packages, safe area, installation, events and the log console. The controls are added once, when
 * a page starts or awakes, and texts handed over as finished strings keep the values of that
 * moment.
 */
#include "qa/pages/FrameworkPages.h"

#include "Tessel/Utilities/Reflection.h"
#include "Tessel/Utilities/SafeArea/DeviceNotchUtility.h"
#include "Tessel/Utilities/SafeArea/SafeAreaTool.h"
#include "Tessel/events/EventManager.h"
#include "Tessel/installation/InstallationInfo.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Resources.h"
#include "qa/BuildInfo.h"
#include "qa/DebugMenuSystem.h"
#include "qa/LogConsole.h"
#include "qa/TestDevice.h"

namespace Tessel
{
namespace
{

using namespace ColorUtilities;

// Saved at once, but TestDevice reads the key only when it is constructed, so a change counts from
// the next run. 1 opts out and 0 takes that back.
void DisableDebug(bool disabled)
{
    Engine::Prefs().SetInt(TestDevice::DebugDisabledKey, disabled ? 1 : 0);
    Engine::Prefs().Save();
}

std::string UpcomingDistractions()
{
    using namespace ReflectionExtensions;
    // The field and the method are looked up by strings at run time, so renaming either, or
    // changing the field's type, breaks this listing without a build error.
    const auto* queue =
        GetReflectedField<const UserDistractionsHandler*>(EventManager::Instance(), "_distractionsHandler");
    return CallViaReflection<std::string>(*queue, "LogOfDistractions");
}

} // namespace

void DebugDeviceDebugMenuPage::Start()
{
    const std::string id = Engine::Device().uniqueId;
    AddLongText("Unique Device Id", id);
    AddButton("Print Id in logs", "PrintId", [id] { Debug::LogFormat("Device Unique Id: {}", id); });
    AddButton("Copy Id to Clipboard", "CopyId", [id] { Engine::CopyToClipboard(id); });
    AddToggle("Disable Debug", false, DisableDebug);
    AddText(ToRed(fmt::format("To re-enable the debug menu, tap on the version text {} times.",
                              DebugMenuSystem::ProductionBuildAttemptsCount)),
            "");
}

void DependencyManagerDebugMenuPage::Start()
{
    // Without the asset the page gets no controls, just the line in the log. With two packages it
    // gets the heading and six rows.
    const std::optional packages = Engine::Resources::LoadAsset<std::vector<PackageDetails>>(PackageDetails::AssetName);
    if (!packages)
        return Debug::Log("NULL");

    AddLongText(ToGreen("Installed Packages"), "");
    for (const auto& [name, version] : *packages)
    {
        AddText("Name:", ToGreen(name));
        AddText("Version:", ToGreen(version));
        AddText("--------", "");
    }
}

void SafeAreaPage::Start()
{
    AddLongText("Notch Utility", DeviceNotchUtility::DebugString);
    AddButton("Toggle Safe Area", "ToggleSafeArea", [this] { ToggleSafeArea(); });
}

void SafeAreaPage::ToggleSafeArea()
{
    // The reference is emptied in the same step that destroys the outline, so the next press makes
    // a new one: the first press shows it, the second removes it, the third shows it again.
    if (_objectVisualizer)
        std::exchange(_objectVisualizer, nullptr)->Destroy();
    else
        _objectVisualizer = &Engine::Scenes().Create<SafeAreaObjectVisualizer>("Safe area outline").GetObject();
}

void InstallationInfoDebugPage::Start()
{
    AddText("Launch Type", Engine::EnumName(InstallationInfo::LaunchType()));
    AddText("Previous Version", InstallationInfo::PreviousVersion().ToString());
    AddLongText("Installation History", InstallationInfo::HistoryString());
}

void EventManagerDebugMenu::Start()
{
    EventManager& events = EventManager::Instance();
    // These buttons raise the events on the shared EventManager, so whatever listens there reacts
    // to them.
    AddButton("Game Round Started", "EmitGameRoundStarted", [&events] { events.EmitGameRoundStarted(); });
    AddButton("Game Round Finished", "EmitGameRoundFinished", [&events] { events.EmitGameRoundFinished(); });
    AddButton("End Game", "EmitGameEnded", [&events] { events.EmitGameEnded(); });
    AddButton("Can Distract User", "EmitOnCanDistractUser", [&events] { events.EmitOnCanDistractUser(); });
    AddText("---------------", "---------------");
    TextControl& listing = AddLongText("Upcoming Distractions", UpcomingDistractions());
    // The listing is taken at Start, and the buttons above do not renew it; this one does. It
    // keeps a reference to the control, which must therefore live as long as the button.
    AddButton("Refresh list", "RefreshList", [&listing] { listing.SetValue(UpcomingDistractions()); });
}

void DebugConsoleDebugMenuPage::Awake()
{
    // Does nothing where the console was not set up, as there is no popup then, or while the log
    // window is open through the popup.
    AddButton("Show Console Popup", "ShowConsolePopup", DebugConsoleManager::ShowPopupIfHidden);
}

} // namespace Tessel
