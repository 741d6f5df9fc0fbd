// The store's in-app updates. Each call returns a request that the library fills in, on the main thread.
#pragma once

#include <boost/describe/enum.hpp>

#include <memory>

namespace Platform
{

BOOST_DEFINE_ENUM_CLASS(UpdateAvailability, Unknown, UpdateNotAvailable, UpdateAvailable,
                        DeveloperTriggeredUpdateInProgress)
BOOST_DEFINE_ENUM_CLASS(AppUpdateStatus, Unknown, Pending, Downloading, Downloaded, Installing, Installed, Failed,
                        Canceled)
BOOST_DEFINE_ENUM_CLASS(AppUpdateErrorCode, NoError, ErrorUserCanceled, ErrorDownloadNotPresent, ErrorInternalError)
BOOST_DEFINE_ENUM_CLASS(AppUpdateType, Flexible, Immediate)

struct AppUpdateInfo
{
    UpdateAvailability Availability = UpdateAvailability::Unknown;
    int AvailableVersionCode = 0;
    /// 0 to 5, as the publisher has set it.
    int UpdatePriority = 0;
};

struct AppUpdateOptions
{
    AppUpdateType Type = AppUpdateType::Flexible;
    bool AllowAssetPackDeletion = false;
};

struct AppUpdateOperation
{
    bool IsDone = false;
    AppUpdateErrorCode Error = AppUpdateErrorCode::NoError;
};

struct AppUpdateInfoRequest : AppUpdateOperation
{
    AppUpdateInfo Result;
};

struct AppUpdateRequest : AppUpdateOperation
{
    AppUpdateStatus Status = AppUpdateStatus::Unknown;
    /// 0 to 1.
    float DownloadProgress = 0;
};

class IAppUpdateManager
{
public:
    virtual ~IAppUpdateManager() = default;

    virtual std::shared_ptr<const AppUpdateInfoRequest> GetAppUpdateInfo() = 0;
    virtual std::shared_ptr<const AppUpdateRequest> StartUpdate(const AppUpdateInfo& info,
                                                                AppUpdateOptions options) = 0;
    /// Installs what was downloaded and restarts the app, so it is only ever done when it has failed.
    virtual std::shared_ptr<const AppUpdateOperation> CompleteUpdate() = 0;
};

} // namespace Platform
