/*
 * Decides when the remote configuration goes online during start-up. There are three routes: the
 * property was set in an earlier run, a category was saved by an earlier run, or the data of this
 * run races a timeout. They all end in BringOnline, which acts once. Two preferences carry the
 * state between launches, and _isOnline carries it within one.
 */
#include "Tessel/Modules/AppsFlyer/AppsflyerRemoteConfigMediator.h"

#include "Tessel/Modules/AppsFlyer/AppsFlyerManager.h"
#include "Tessel/Modules/Consent/Att/AttManager.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/events/EventManager.h"
#include "Tessel/services/IFirebaseAnalytics.h"
#include "Tessel/services/IRemoteConfig.h"
#include "engine/io/PreferenceStore.h"

namespace Tessel
{

using Engine::Prefs;

Engine::Routine AppsflyerRemoteConfigMediator::InitializeRemoteConfigAsync(IRemoteConfig& remoteConfig,
                                                                           IFirebaseAnalytics& analytics,
                                                                           IEventManager& eventManager)
{
    // Kept as plain pointers and used by later handlers and routines, so the services must outlive
    // this object's work.
    _remoteConfig = &remoteConfig;
    _analytics = &analytics;
    _eventManager = &eventManager;
    co_await remoteConfig.InitializeAsync();

    if (Prefs().HasKey(SetupPrefsKey))
        BringOnline();
    else if (Prefs().HasKey(CampaignPrefsKey))
    {
        const std::string category = Prefs().GetString(CampaignPrefsKey);
        // Deleted before the attempt. If setting the property fails, neither key is left and the
        // next launch waits for attribution again.
        Prefs().DeleteKey(CampaignPrefsKey);
        co_await SetCategoryAndBringOnline(category);
    }
    else
        WaitForAttribution();
}

void AppsflyerRemoteConfigMediator::WaitForAttribution()
{
    // With the terms accepted before, the SDK can be quicker than Firebase's start-up.
    if (const AppsFlyerManager* manager = AppsFlyerManager::Instance(); manager && manager->ConversionData())
        return OnConversionData(*manager->ConversionData());

    _eventManager->OnConversionDataReceived.Subscribe(*this, &AppsflyerRemoteConfigMediator::OnConversionData);

    // No attribution comes while the tracking question is open, so that time does not count.
    if (IAttManager& tracking = AttManager::Instance(); tracking.IsAttAnswered())
        StartTimeout();
    else
        tracking.OnAttStatusChanged.Subscribe(*this, [this](AttStatus) { StartTimeout(); });
}

void AppsflyerRemoteConfigMediator::StartTimeout()
{
    // Nothing cancels the timer. If data comes at 6.9 s and setting the property takes 0.5 s, the
    // timer releases the fetch at 7.0 s, and the BringOnline call at 7.4 s does nothing.
    Engine::After(*this, Timeout, [this] { BringOnline(); });
}

void AppsflyerRemoteConfigMediator::OnConversionData(const AppsFlyerConversionData& data)
{
    _eventManager->OnConversionDataReceived.Unsubscribe(*this);
    // Too late for this launch's fetch, so the category is saved for the next launch to set before
    // its own.
    if (_isOnline)
        Prefs().SetString(CampaignPrefsKey, data.ExtractedCampaign());
    else
        Engine::StartRoutine(*this, SetCategoryAndBringOnline(data.ExtractedCampaign()));
}

// Takes the category by value, because the routine outlives the caller's temporary string once it
// suspends.
Engine::Routine AppsflyerRemoteConfigMediator::SetCategoryAndBringOnline(std::string category)
{
    try
    {
        co_await _analytics->SetUserPropertyOrThrow(FirebasePropertyKey, category);
        // Reached only if the property was set. After an exception the key stays absent, but the
        // fetch is released all the same.
        Prefs().SetInt(SetupPrefsKey, 1);
    }
    catch (const std::exception& exception)
    {
        Debug::LogException(exception);
    }
    BringOnline();
}

void AppsflyerRemoteConfigMediator::BringOnline()
{
    // The exchange returns the old flag, so the first caller starts the routine and later ones
    // fall through. CanProceedToGameplay() turns true here, before the routine has ended.
    if (!std::exchange(_isOnline, true))
        Engine::StartRoutine(*this, _remoteConfig->BringOnlineAsync());
}

} // namespace Tessel
