#include "Tessel/Modules/Facebook/FacebookManager.h"

#include "Tessel/Modules/Consent/ConsentManager.h"
#include "Tessel/Modules/Facebook/FacebookSettings.h"
#include "Tessel/diagnostics/CrashReports.h"
#include "Tessel/persistence/DataCache.h"
#include "engine/io/PreferenceStore.h"
#include "platform/Sdk.h"
#include "platform/facebook/FacebookJson.h"

namespace Tessel
{
namespace
{

Platform::IFacebookSdk& Facebook()
{
    return Platform::Sdk<Platform::IFacebookSdk>();
}

IWithdrawableConsentProvider& AdsConsent()
{
    return ConsentManager::Instance().Ads();
}

} // namespace

void FacebookManager::Initialize()
{
    if (!CanStartInitializeProcess())
        return;

    SetStatus(ModuleStatus::Initializing);
    // The SDK tracks from its start unless it is told otherwise, so it hears the stored answer before anything else.
    FollowConsent();
    if (Facebook().IsInitialized())
        Activate();
    else
        StartSdk();
    LoadQueue();
}

void FacebookManager::LogAppEvent(std::string eventName, std::optional<Platform::FacebookParameters> parameters)
{
    _data.EventsQueue.push_back({.Name = std::move(eventName), .Parameters = std::move(parameters)});
}

void FacebookManager::UpdateConsentStatus()
{
    const bool given = AdsConsent().IsConsentGiven();
    Facebook().SetAdvertiserTrackingEnabled(given);
    Facebook().SetAdvertiserIdCollectionEnabled(given);
}

void FacebookManager::Update()
{
    auto& queue = _data.EventsQueue;
    if (!_queueLoaded || queue.empty())
        return;

    // When the SDK throws, that event and those behind it stay for the next frame.
    for (; !queue.empty(); queue.pop_front())
    {
        const Event& event = queue.front();
        Facebook().LogAppEvent(event.Name, event.ValueToSum, event.Parameters);
    }
    Engine::Prefs().SetInt(VersionPrefs, CurrentVersion);
    DataCache::SaveData(DataId, _data, true);
}

void FacebookManager::StartSdk()
{
    const FacebookSettings settings = FacebookSettings::Instance() ? *FacebookSettings::Instance() : FacebookSettings();
    const Platform::IFacebookSdk::InitOptions options{.AppId = settings.AppId,
                                                      .ClientToken = settings.ClientToken,
                                                      .Cookie = settings.Cookie,
                                                      .Logging = false,
                                                      .Status = settings.Status,
                                                      .Xfbml = settings.Xfbml,
                                                      .FrictionlessRequests = settings.FrictionlessRequests,
                                                      .Locale = "en_US"};
    Facebook().Init(options, [self = Engine::Handle(this)] {
        if (self && !self->InitializationFinished())
            self->OnSdkInitialized();
    });
}

void FacebookManager::OnSdkInitialized()
{
    if (!Facebook().IsInitialized())
    {
        SetStatus(ModuleStatus::Error);
        CrashReports::LogException(FacebookInitFailureException());
        return;
    }
    Activate();
    Facebook().SetAutoLogAppEventsEnabled(true);
}

void FacebookManager::Activate()
{
    Facebook().ActivateApp();
    SetStatus(ModuleStatus::Ready);
    CrashReports::Log("FB init SUCCESS");
}

void FacebookManager::FollowConsent()
{
    UpdateConsentStatus();
    AdsConsent().OnConsentWithdrawn.Subscribe(*this, UpdateConsentStatus);
    AdsConsent().OnConsentGiven.Subscribe(*this, UpdateConsentStatus);
}

void FacebookManager::LoadQueue()
{
    _queueLoaded = true;
    try
    {
        const Data stored = DataCache::LoadData<Data>(DataId).value_or(Data());
        _data.EventsQueue.insert(_data.EventsQueue.begin(), stored.EventsQueue.begin(), stored.EventsQueue.end());
    }
    catch (const std::exception&)
    {
        CrashReports::LogException(FacebookLoadDataFailureException());
    }
}

} // namespace Tessel
