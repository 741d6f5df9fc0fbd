/*
 * Reads the feature's configuration, asks the platform for a newer version and lets the strategy
 * decide on which days to offer it. The version and the date it was first seen are kept in the
 * preferences, so the schedule runs on across sessions. The platform answers through events, which
 * lead to the offer and later to the queued installation.
 */
#include "Tessel/Modules/InAppUpdates/InAppUpdateController.h"

#include "Tessel/events/EventManager.h"
#include "Tessel/services/DeserializedRemoteConfigExtensions.h"
#include "engine/io/PreferenceStore.h"

namespace Tessel
{

using Engine::Prefs;

void InAppUpdateController::Initialize(IRemoteConfig& remoteConfig)
{
    // Runs at once with the values at hand and again after each announced fetch. The configuration
    // is held by reference, so it must outlive these calls.
    const auto apply = [this, &remoteConfig] { Engine::StartRoutine(*this, Apply(remoteConfig)); };
    apply();
    remoteConfig.OnConfigFetched.Subscribe(*this, apply);
}

void InAppUpdateController::DeleteData()
{
    Prefs().DeleteKey(LastUpdateDetectedDateKey);
    Prefs().DeleteKey(LastCheckedVersionKey);
    // Before SetUp has run there is no strategy to clear.
    if (_strategy)
        _strategy->DeleteData();
}

std::optional<Engine::DateTime> InAppUpdateController::DetectionDate()
{
    return Engine::ParseIsoText(Prefs().GetString(LastUpdateDetectedDateKey));
}

int InAppUpdateController::WholeDaysSince(Engine::DateTime date) const
{
    // The cast cuts off the fraction: 2 days and 23 hours count as 2.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(_timeProvider.Now() - date).count());
}

Engine::Routine InAppUpdateController::Apply(const IRemoteConfig& remoteConfig)
{
    const auto config = co_await DeserializedRemoteConfigExtensions::DeserializeAsync<InAppUpdateConfigData>(
        remoteConfig, RemoteConfigKey, "IAU");
    // While the module is Ready, a new configuration that keeps it on changes nothing, not even
    // the days. Switching it off leaves the old objects in place; switching it on again replaces
    // them.
    if (!config || !config->ShouldInitialize)
        SetStatus(ModuleStatus::Disabled);
    else if (GetStatus() != ModuleStatus::Ready)
        SetUp(*config);
}

void InAppUpdateController::SetUp(const InAppUpdateConfigData& config)
{
    using Key = InAppUpdateStrategy::Key;
    _strategy = std::make_unique<InAppUpdateStrategy>(
        [](Key key) { return Prefs().GetInt(key); }, [](Key key, int value) { Prefs().SetInt(key, value); },
        [](Key key) { return Prefs().HasKey(key); }, [](Key key) { Prefs().DeleteKey(key); }, config.DaysToShow);
    _strategy->SetupData();

    _platform = InAppUpdates::InAppUpdateImplFactory::CreateImplementation();
    _platform->OnUpdateApplied.Subscribe(*this, &InAppUpdateController::DeleteData);
    _platform->OnCheckIfUpdateAvailable.Subscribe(*this, &InAppUpdateController::OnCheckIfUpdateAvailable);
    _platform->OnUpdateDownloaded.Subscribe(*this, &InAppUpdateController::OnUpdateDownloaded);
    // Comes last because an answer may arrive during the call: the handlers must be subscribed by
    // then, and OnCheckIfUpdateAvailable uses the strategy.
    _platform->CheckForUpdate();
    SetStatus(ModuleStatus::Ready);
}

void InAppUpdateController::OnCheckIfUpdateAvailable(bool available, int newVersion)
{
    if (!available)
        return DeleteData();

    // The fallback is the new version itself, so a first sighting does not count as a change. With
    // 41 stored and 42 offered, the old date and schedule are deleted and 42 starts afresh.
    if (Prefs().GetInt(LastCheckedVersionKey, newVersion) < newVersion)
        DeleteData();
    Prefs().SetInt(LastCheckedVersionKey, newVersion);

    // Read after the possible deletion, so that a newer version begins at day 0 and not with the
    // old version's age.
    const std::optional<Engine::DateTime> detected = DetectionDate();
    if (!detected)
        Prefs().SetString(LastUpdateDetectedDateKey, Engine::ToIsoText(_timeProvider.Now()));
    if (_strategy->TryShowPopup(detected ? WholeDaysSince(*detected) : 0))
        _platform->HandleAvailableUpdate();
}

void InAppUpdateController::OnUpdateDownloaded(InAppUpdates::UpdateState state)
{
    if (state != InAppUpdates::UpdateState::Downloaded)
        return;

    const DistractionAction install(*this, "TryCompletePendingUpdate",
                                    [this] { return _platform->TryCompletePendingUpdate(); });
    // Taken out before it is queued, so that a repeated event does not leave two prompts.
    EventManager::Instance().DequeueDistraction(install);
    EventManager::Instance().EnqueueDistraction(install, DistractionPriority);
}

} // namespace Tessel
