/*
 * Plays an app store's update flow against the device profile: it offers a version, asks the user
 * in a sheet, counts up a pretended download and records the result. Callers get a shared request
 * at once and watch its fields, which later callbacks on the main thread fill in. The downloaded
 * and installed versions live in one saved state, which decides what is offered next.
 */
#include "platform/desktop/updates/DesktopAppUpdates.h"

#include "platform/Journal.h"
#include "platform/Sdk.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/ui/DeviceTexts.h"
#include "platform/desktop/ui/SystemUi.h"
#include "platform/updates/IAppUpdateManager.h"

namespace Platform
{
namespace
{

constexpr const char* Service = "AppUpdates";

// What the store remembers between runs. Zero means that no version has been downloaded or
// installed.
struct StoreState
{
    int downloadedVersion = 0;
    int installedVersion = 0;
};
BOOST_DESCRIBE_STRUCT(StoreState, (), (downloadedVersion, installedVersion))

struct UpdateTexts
{
    std::string title, message, update, refuse, restart;
};
BOOST_DESCRIBE_STRUCT(UpdateTexts, (), (title, message, update, refuse, restart))

UpdateTexts Texts()
{
    return LoadDeviceTexts<UpdateTexts>("UpdatePrompt");
}

void Answer(const std::string& method, std::function<void(bool)> answer)
{
    DesktopDevice::Current().Answer(fmt::format("{}.{}", Service, method), AnswerThread::Main, std::move(answer));
}

void Finish(AppUpdateOperation& operation, AppUpdateErrorCode error = AppUpdateErrorCode::NoError)
{
    // Only the base part of a request is assigned here, so a Result or Status set before the call
    // survives it.
    operation = {.IsDone = true, .Error = error};
}

class DesktopAppUpdateManager final : public IAppUpdateManager, public Engine::Object
{
public:
    std::shared_ptr<const AppUpdateInfoRequest> GetAppUpdateInfo() override
    {
        RecordCall(Service, "GetAppUpdateInfo");
        const auto request = std::make_shared<AppUpdateInfoRequest>();
        Answer("GetAppUpdateInfo", [this, request](bool success) {
            if (!success || !Engine::IsOnline())
                return Finish(*request, AppUpdateErrorCode::ErrorInternalError);
            // The result is filled in before Finish marks the request as done, so whoever sees
            // IsDone also finds the offer.
            request->Result = CurrentOffer();
            Finish(*request);
        });
        return request;
    }

    std::shared_ptr<const AppUpdateRequest> StartUpdate(const AppUpdateInfo& info, AppUpdateOptions options) override
    {
        RecordCall(Service, "StartUpdate", options.Type, options.AllowAssetPackDeletion);
        const auto request = std::make_shared<AppUpdateRequest>();
        const UpdateTexts texts = Texts();
        const Download download{request, info.AvailableVersionCode, options.Type};
        // An immediate update has no refusing button, but the sheet can still be cancelled. A
        // cancel arrives with an empty label and so takes the same path as a refusal.
        SystemUi::Show({.Style = SystemDialog::Shape::Sheet,
                        .Title = texts.title,
                        .Message = Engine::ReplaceAll(texts.message, "{0}", Engine::Build().productName),
                        .Buttons = options.Type == AppUpdateType::Immediate ? std::vector{texts.update}
                                                                            : std::vector{texts.update, texts.refuse},
                        .IsCancellable = true,
                        .OnAnswer = [this, download, texts](const SystemAnswer& answer) {
                            if (answer.Button == texts.update)
                                return Begin(download);
                            download.request->Status = AppUpdateStatus::Canceled;
                            Finish(*download.request, AppUpdateErrorCode::ErrorUserCanceled);
                        }});
        return request;
    }

    std::shared_ptr<const AppUpdateOperation> CompleteUpdate() override
    {
        RecordCall(Service, "CompleteUpdate");
        const auto operation = std::make_shared<AppUpdateOperation>();
        Answer("CompleteUpdate", [this, operation](bool success) {
            if (!success)
                Finish(*operation, AppUpdateErrorCode::ErrorInternalError);
            else if (_state.downloadedVersion == 0)
                Finish(*operation, AppUpdateErrorCode::ErrorDownloadNotPresent);
            else
                Install(_state.downloadedVersion);
        });
        return operation;
    }

private:
    // What the callbacks and the routine carry along. The shared pointer keeps the request alive
    // until the last of them is done, even if the caller has let go of it.
    struct Download
    {
        std::shared_ptr<AppUpdateRequest> request;
        int version;
        AppUpdateType type;
    };

    AppUpdateInfo CurrentOffer() const
    {
        const DeviceProfile::Update& offer = DesktopDevice::Current().GetProfile().update;
        // With version 12 on offer and nothing stored, 12 is available. Once it is downloaded, the
        // update counts as in progress; once installed, 12 <= 12 holds and nothing is offered.
        if (offer.version <= _state.installedVersion)
            return {UpdateAvailability::UpdateNotAvailable};
        return {offer.version == _state.downloadedVersion ? UpdateAvailability::DeveloperTriggeredUpdateInProgress
                                                          : UpdateAvailability::UpdateAvailable,
                offer.version, offer.priority};
    }

    void Begin(const Download& download)
    {
        // The request stays pending until the device answers for "Download". A refused answer or a
        // missing network then fails it before any progress is made.
        download.request->Status = AppUpdateStatus::Pending;
        Answer("Download", [this, download](bool success) {
            if (success && Engine::IsOnline())
                return void(Engine::StartRoutine(*this, Run(download)));
            download.request->Status = AppUpdateStatus::Failed;
            Finish(*download.request, AppUpdateErrorCode::ErrorInternalError);
        });
    }

    // The download is taken by value because the routine outlives the call that starts it; the
    // reference to the request below stays valid through that copy.
    Engine::Routine Run(Download download)
    {
        constexpr int Steps = 10;
        AppUpdateRequest& request = *download.request;
        request.Status = AppUpdateStatus::Downloading;
        for (int step = 1; step <= Steps; ++step)
        {
            // Ten steps of 300 ms make a download of about three seconds in real time, with the
            // progress going from 0.1 to 1.
            co_await Engine::RealTime(std::chrono::milliseconds(300));
            request.DownloadProgress = static_cast<float>(step) / Steps;
        }

        const bool isImmediate = download.type == AppUpdateType::Immediate;
        if (isImmediate)
            Install(download.version);
        else
            Store({download.version, _state.installedVersion});
        request.Status = isImmediate ? AppUpdateStatus::Installed : AppUpdateStatus::Downloaded;
        Finish(request);
    }

    void Install(int version)
    {
        // Leaving out downloadedVersion resets it to zero, so a later CompleteUpdate reports that
        // no download is present.
        Store({.installedVersion = version});
        SystemUi::ShowNotice(Texts().restart);
    }

    void Store(StoreState state)
    {
        // Memory and the saved state change together, so the next run's manager starts from what
        // this one last stored.
        _state = state;
        DesktopDevice::Current().SaveState(Service, _state);
    }

    StoreState _state = DesktopDevice::Current().LoadState<StoreState>(Service);
};

} // namespace

void InstallAppUpdates()
{
    InstallSdk<IAppUpdateManager>(std::make_shared<DesktopAppUpdateManager>());
}

} // namespace Platform
