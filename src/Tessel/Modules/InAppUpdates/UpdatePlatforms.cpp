/*
 * Runs the app's update flow, either against the store's update manager or, in the mock, with
 * timers. A check ends in one of three reports, which set the shared state or the in-progress flag
 * and raise an event. HandleAvailableUpdate then starts the download, and TryCompletePendingUpdate
 * starts the installation. The flag goes up with a check and comes down when nothing is found or
 * completion begins; while it is up, further checks are skipped, and without it there is nothing
 * to complete.
 */
#include "Tessel/Modules/InAppUpdates/UpdatePlatforms.h"

#include "Tessel/diagnostics/Debug.h"
#include "engine/text/Names.h"
#include "platform/Sdk.h"

namespace Tessel::InAppUpdates
{
namespace
{

using namespace std::chrono_literals;
using Platform::AppUpdateStatus;
using Platform::AppUpdateType;
using Platform::UpdateAvailability;

// The wait holds a reference, so the operation has to outlive it. Callers keep their handle in a
// local of the routine, which lives across the co_await.
Engine::Wait UntilDone(const Platform::AppUpdateOperation& operation)
{
    return Engine::Until([&operation] { return operation.IsDone; });
}

// A status without a counterpart gives nullopt, and AdjustState then keeps the state it had.
std::optional<UpdateState> ToState(AppUpdateStatus status)
{
    switch (status)
    {
    case AppUpdateStatus::Pending: return UpdateState::Pending;
    case AppUpdateStatus::Downloading: return UpdateState::Downloading;
    case AppUpdateStatus::Downloaded: return UpdateState::Downloaded;
    case AppUpdateStatus::Installing: return UpdateState::Installing;
    case AppUpdateStatus::Installed: return UpdateState::Installed;
    case AppUpdateStatus::Failed: return UpdateState::Failed;
    case AppUpdateStatus::Canceled: return UpdateState::Cancelled;
    default: return std::nullopt;
    }
}

} // namespace

void UpdatingPlatform::ReportAvailable(int versionCode)
{
    // Set before the event, so that a handler that asks for State() sees Available. The
    // in-progress flag stays up, since the update still has to be completed.
    _state = UpdateState::Available;
    OnCheckIfUpdateAvailable.Raise(true, versionCode);
}

// Serves a finished mock download and also a check that finds an update already under way. In the
// second case listeners hear OnUpdateDownloaded and not OnCheckIfUpdateAvailable.
void UpdatingPlatform::ReportDownloaded()
{
    _state = UpdateState::Downloaded;
    OnUpdateDownloaded.Raise(UpdateState::Downloaded);
}

void UpdatingPlatform::ReportNoUpdate()
{
    // Lowered before the event, so that a handler may start a new check at once. The -1 stands for
    // no version.
    _isUpdateInProgress = false;
    OnCheckIfUpdateAvailable.Raise(false, -1);
}

std::string AndroidPlatform::GetAppUpdateInfo() const
{
    if (!_info)
        return "Availability: N/A \nLatest version: N/A";
    return fmt::format("Availability: {0} \nLatest version: {1}", Engine::EnumName(_info->Availability),
                       _info->AvailableVersionCode);
}

void AndroidPlatform::CheckForUpdate()
{
    if (!_isUpdateInProgress)
        Engine::StartRoutine(*this, Check());
}

void AndroidPlatform::HandleAvailableUpdate()
{
    // Without the result of an earlier check there is nothing to hand to StartUpdate. With one,
    // priority 4 takes the immediate path and priority 3 the flexible one.
    if (!_info)
        return;
    if (_info->UpdatePriority >= ForceUpdateThreshold)
        StartImmediateUpdate();
    else
        Engine::StartRoutine(*this, RunFlexibleUpdate());
}

bool AndroidPlatform::TryCompletePendingUpdate()
{
    if (!_isUpdateInProgress)
        return false;
    // True means that completion was started, not that it succeeded; a failure shows up later, in
    // the log of CompleteFlexibleUpdate.
    Engine::StartRoutine(*this, CompleteFlexibleUpdate());
    return true;
}

Engine::Routine AndroidPlatform::Check()
{
    Debug::Log("[IAU] Checking for update");
    _isUpdateInProgress = true;
    const auto request = _manager.GetAppUpdateInfo();
    co_await UntilDone(*request);

    // An error and a plain "nothing found" both fall through to ReportNoUpdate, which lowers the
    // flag again. A found update leaves by co_return with the flag still up.
    if (request->Error != Platform::AppUpdateErrorCode::NoError)
        Debug::LogError(Engine::EnumName(request->Error));
    else if (HandleInfo(request->Result))
        co_return;
    ReportNoUpdate();
}

bool AndroidPlatform::HandleInfo(const Platform::AppUpdateInfo& info)
{
    // Kept beyond the request, because starting the update later needs it.
    _info = info;
    Debug::LogFormat("[IAU] Update availability: {0}", Engine::EnumName(info.Availability));
    // A failure while reporting counts as no update, so Check goes on to lower the flag. Otherwise
    // it would stay up and block later checks.
    try
    {
        switch (info.Availability)
        {
        case UpdateAvailability::DeveloperTriggeredUpdateInProgress: ReportDownloaded(); return true;
        case UpdateAvailability::UpdateAvailable: ReportAvailable(info.AvailableVersionCode); return true;
        default: return false;
        }
    }
    catch (const std::exception& error)
    {
        Debug::LogHandledException(HandledException(error, typeid(*this)));
        return false;
    }
}

// The store takes over the screen and restarts the app, so there is nothing to wait for.
void AndroidPlatform::StartImmediateUpdate()
{
    _manager.StartUpdate(*_info, {.Type = AppUpdateType::Immediate});
    OnUpdateApplied.Raise();
}

Engine::Routine AndroidPlatform::RunFlexibleUpdate()
{
    const auto request = _manager.StartUpdate(*_info, {.Type = AppUpdateType::Flexible});
    while (true)
    {
        // Progress and status are read before the test for the end, so the last pass records the
        // final status and the event below carries it. A failed or cancelled download ends here
        // too, so listeners must look at the state they are given.
        _downloadProgress = request->DownloadProgress;
        AdjustState(request->Status);
        if (request->IsDone)
            break;
        co_await Engine::NextFrame();
    }
    OnUpdateDownloaded.Raise(_state);
}

Engine::Routine AndroidPlatform::CompleteFlexibleUpdate()
{
    const auto operation = _manager.CompleteUpdate();
    // Lowered before the outcome is known, so a new check is possible if the installation fails.
    _isUpdateInProgress = false;
    OnUpdateApplied.Raise();

    // A successful installation restarts the app before this wait ends.
    co_await UntilDone(*operation);
    Debug::LogErrorFormat("Update failed with error: {0}", Engine::EnumName(operation->Error));
}

void AndroidPlatform::AdjustState(AppUpdateStatus status)
{
    const UpdateState state = ToState(status).value_or(_state);
    // This runs every frame of a download; comparing with the replaced value logs changes only.
    if (std::exchange(_state, state) != state)
        Debug::LogFormat("[IAU] Update state changed to: {0}", Engine::EnumName(state));
}

void MockPlatform::GenerateFakeUpdate(std::string availability, int version)
{
    _availability = std::move(availability);
    _version = version;
    CheckForUpdate();
}

std::string MockPlatform::GetAppUpdateInfo() const
{
    return fmt::format("Availability: {0}\nVersion to download: {1}", _availability, _version);
}

void MockPlatform::CheckForUpdate()
{
    // Tests and raises the flag in one step, so a call during a pending check starts no second
    // timer.
    if (std::exchange(_isUpdateInProgress, true))
        return;

    Engine::After(*this, 500ms, [this] {
        // The fields are read when the timer fires, so a GenerateFakeUpdate call within the 500 ms
        // changes the outcome of the check under way.
        if (_availability == "available")
            ReportAvailable(_version);
        else if (_availability == "downloaded")
            ReportDownloaded();
        else
            ReportNoUpdate();
    });
}

void MockPlatform::HandleAvailableUpdate()
{
    Engine::StartRoutine(*this, FakeDownload());
}

bool MockPlatform::TryCompletePendingUpdate()
{
    if (!std::exchange(_isUpdateInProgress, false))
        return false;
    _state = UpdateState::Installed;
    OnUpdateApplied.Raise();
    return true;
}

Engine::Routine MockPlatform::FakeDownload()
{
    _downloadProgress = 0;
    _state = UpdateState::Downloading;
    co_await Engine::RealTime(1s);
    // Ten steps of half a second after the first second make about 6 seconds. Counting in whole
    // tenths makes the last value exactly 1, with no rounding error building up.
    for (int tenths = 1; tenths <= 10; ++tenths)
    {
        _downloadProgress = static_cast<float>(tenths) / 10;
        co_await Engine::RealTime(500ms);
    }
    ReportDownloaded();
}

std::unique_ptr<IPlatform> InAppUpdateImplFactory::CreateImplementation()
{
    // The platform keeps a reference to the manager, which must therefore outlive it.
    if (auto* manager = Platform::FindSdk<Platform::IAppUpdateManager>())
        return std::make_unique<AndroidPlatform>(*manager);
    return std::make_unique<UnsupportedPlatform>();
}

} // namespace Tessel::InAppUpdates
