#pragma once

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "platform/updates/IAppUpdateManager.h"

#include <optional>
#include <string>

namespace Tessel::InAppUpdates
{

BOOST_DEFINE_ENUM_CLASS(UpdateState, NotAvailable, Available, Downloading, Downloaded, Installing, Installed, Pending,
                        Cancelled, Failed)

/// Finds, downloads and installs a newer version of the app. Its routines end with it.
class IPlatform : public Engine::Object
{
public:
    /// Whether there is an update, and its version code.
    Engine::Event<bool, int> OnCheckIfUpdateAvailable;
    /// A download has ended, in whatever state.
    Engine::Event<UpdateState> OnUpdateDownloaded;
    Engine::Event<> OnUpdateApplied;

    /// 0 to 1.
    virtual float DownloadProgress() const = 0;
    virtual UpdateState State() const = 0;
    virtual std::string GetAppUpdateInfo() const = 0;
    virtual void CheckForUpdate() = 0;
    virtual void HandleAvailableUpdate() = 0;
    /// Tells whether the player was interrupted.
    virtual bool TryCompletePendingUpdate() = 0;
};

/// The bookkeeping of a platform that can update. From a check that finds something until its completion, further
/// checks are skipped.
class UpdatingPlatform : public IPlatform
{
public:
    float DownloadProgress() const final { return _downloadProgress; }
    UpdateState State() const final { return _state; }

protected:
    void ReportAvailable(int versionCode);
    void ReportDownloaded();
    void ReportNoUpdate();

    UpdateState _state = UpdateState::NotAvailable;
    float _downloadProgress = 0;
    bool _isUpdateInProgress = false;
};

class AndroidPlatform final : public UpdatingPlatform
{
public:
    /// From this priority on, the update blocks the app instead of downloading behind it.
    static constexpr int ForceUpdateThreshold = 4;

    explicit AndroidPlatform(Platform::IAppUpdateManager& manager) : _manager(manager) {}

    std::string GetAppUpdateInfo() const override;
    void CheckForUpdate() override;
    void HandleAvailableUpdate() override;
    bool TryCompletePendingUpdate() override;

private:
    Engine::Routine Check();
    /// Tells whether there is an update.
    bool HandleInfo(const Platform::AppUpdateInfo& info);
    void StartImmediateUpdate();
    Engine::Routine RunFlexibleUpdate();
    Engine::Routine CompleteFlexibleUpdate();
    void AdjustState(Platform::AppUpdateStatus status);

    Platform::IAppUpdateManager& _manager;
    std::optional<Platform::AppUpdateInfo> _info;
};

/// Plays an update through without a store.
class MockPlatform final : public UpdatingPlatform
{
public:
    /// The availability is "available", "downloaded", or anything else for none.
    void GenerateFakeUpdate(std::string availability, int version);

    std::string GetAppUpdateInfo() const override;
    void CheckForUpdate() override;
    void HandleAvailableUpdate() override;
    bool TryCompletePendingUpdate() override;

private:
    Engine::Routine FakeDownload();

    std::string _availability = "not-available";
    int _version = 1;
};

class UnsupportedPlatform final : public IPlatform
{
public:
    float DownloadProgress() const override { return 0; }
    UpdateState State() const override { return UpdateState::NotAvailable; }
    std::string GetAppUpdateInfo() const override { return "Platform not supported."; }
    void CheckForUpdate() override {}
    void HandleAvailableUpdate() override {}
    bool TryCompletePendingUpdate() override { return false; }
};

namespace InAppUpdateImplFactory
{

std::unique_ptr<IPlatform> CreateImplementation();

} // namespace InAppUpdateImplFactory
} // namespace Tessel::InAppUpdates
