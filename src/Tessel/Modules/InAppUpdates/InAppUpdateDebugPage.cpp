/*
 * Lets a tester check for an update, download it and complete it, with rows for the state and the
 * schedule. Start adds the buttons that suit the state at that moment; events from the platform
 * add the later ones as the update moves on. The handles of the buttons guard against adding one
 * twice.
 */
#include "Tessel/Modules/InAppUpdates/InAppUpdateDebugPage.h"

#include "Tessel/Modules/InAppUpdates/InAppUpdateController.h"
#include "engine/io/PreferenceStore.h"

#include <fmt/format.h>

namespace Tessel
{
namespace
{

using InAppUpdates::UpdateState;

InAppUpdateController& Controller()
{
    return *Engine::Handle(InAppUpdateController::Instance());
}

// Looked up at each use, because a fetch may replace it.
InAppUpdates::IPlatform& Updater()
{
    return *Engine::Handle(Controller().GetPlatform());
}

int LastCheckedVersion()
{
    return Engine::Prefs().GetInt(InAppUpdateController::LastCheckedVersionKey);
}

} // namespace

void InAppUpdateDebugPage::Start()
{
    // The instance is tested first because Controller() dereferences it. Ready also means that
    // SetUp has created the platform, which Updater() needs.
    if (!InAppUpdateController::Instance() || !Controller().IsReady())
    {
        AddText("InAppUpdates is not initialized.", "");
        return;
    }

    AddVersionRows();
    AddUpdateButtons();
    AddText("Current update state", [] { return Engine::EnumName(Updater().State()); });
    AddLongText("Info about update", [] { return Updater().GetAppUpdateInfo(); });
}

void InAppUpdateDebugPage::AddVersionRows()
{
    AddText("Last Checked Version", [] { return std::to_string(LastCheckedVersion()); });
    // Computed at each call from the stored date, with "Never" while no version has been detected.
    AddText("Days Since New Ver. Detected", [] {
        const auto detected = InAppUpdateController::DetectionDate();
        return detected ? std::to_string(Controller().WholeDaysSince(*detected)) : "Never";
    });
}

void InAppUpdateDebugPage::AddUpdateButtons()
{
    if (Updater().State() == UpdateState::Available)
        AddDownloadButton();
    else
        AddCheckButton();

    if (Updater().State() == UpdateState::Downloaded)
        AddCompleteButton();
    // Subscribed even if the button is already there, since _complete stops a second one.
    Updater().OnUpdateDownloaded.Subscribe(*this, [this](UpdateState state) {
        if (state == UpdateState::Downloaded && !_complete)
            AddCompleteButton();
    });
}

void InAppUpdateDebugPage::AddCheckButton()
{
    // Needed only on this path: when an update was already available, the download button was
    // added straight away.
    Updater().OnCheckIfUpdateAvailable.Subscribe(*this, [this](bool available, int) {
        if (available && !_download)
            AddDownloadButton();
    });

    // The mock platform gets a button that makes up an update instead. Its version is one above
    // the last checked, such as 42 after 41, so the controller's comparison would take it as
    // newer.
    if (const Engine::Handle mock(dynamic_cast<InAppUpdates::MockPlatform*>(&Updater())); mock)
        AddButton("Create fake update", [mock] { mock->GenerateFakeUpdate("available", LastCheckedVersion() + 1); });
    else
        AddButton("Check for update", "CheckForUpdate", [] { Updater().CheckForUpdate(); });
}

void InAppUpdateDebugPage::AddDownloadButton()
{
    _download = &AddButton("Download Update", "HandleAvailableUpdate", [this] {
        // Disabled before the download starts, so that a second press cannot start another.
        _download->SetInteractable(false);
        Updater().HandleAvailableUpdate();
        // The row is added once and reads the progress as a fraction: 0.256 is shown as 25.6%.
        if (!_progress)
            _progress = &AddText("Download Progress",
                                 [] { return fmt::format("{:.1f}%", Updater().DownloadProgress() * 100); });
    });
}

void InAppUpdateDebugPage::AddCompleteButton()
{
    // Completes the update at once, without the controller's queue of prompts.
    _complete = &AddButton("Complete Update", "TryCompletePendingUpdate", [] { Updater().TryCompletePendingUpdate(); });
}

} // namespace Tessel
