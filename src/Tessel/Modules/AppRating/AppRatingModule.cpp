/*
 * Keeps the stored rating record and decides when the prompt may show. The queued interruption and
 * TriggerEvent both end in TryShowAppRatingPopup, which counts the round, handles a version change
 * and asks IsDue. If the prompt shows, the popup's answer events change and save the record
 * through RecordAnswer; if it is not due, the record is saved at once.
 */
#include "Tessel/Modules/AppRating/AppRatingModule.h"

#include "Tessel/diagnostics/Debug.h"
#include "Tessel/events/EventManager.h"
#include "Tessel/persistence/DataCacheLite.h"
#include "Tessel/time/TimeProvider.h"

#include <limits>

namespace Tessel
{
namespace
{

std::int64_t StoredLocalNow()
{
    constexpr std::int64_t LocalKind = std::numeric_limits<std::int64_t>::min();
    // The minimum has just the top bit set, so the OR flags the ticks and keeps their value. The
    // result is never 0, which the record keeps for a date that has not happened.
    return (Engine::UtcNow() - Engine::MinDate).count() | LocalKind;
}

Engine::Ticks TimeSince(std::int64_t storedDate)
{
    return Engine::UtcNow() - ITimeProvider::FromLong(storedDate);
}

bool IsDue(const AppRatingModule::StoredData& data)
{
    const bool hasPlayedEnough = data.LaunchCount > AppRatingModule::MinLaunches &&
                                 data.EventCount > AppRatingModule::MinEvents &&
                                 TimeSince(data.DateFirstLaunched) > AppRatingModule::MinDays;
    // The 0 must be ruled out first, since it means the player never chose "later". A reminder
    // exactly one day old still holds the prompt back.
    const bool isPutOff =
        data.DateReminderPressed != 0 && TimeSince(data.DateReminderPressed) <= AppRatingModule::CooldownDays;
    return Engine::IsOnline() && hasPlayedEnough && !isPutOff;
}

void StartNewVersion(AppRatingModule::StoredData& data)
{
    // DontShow and the dates are left alone, so a "never" and a recent "later" outlast an update.
    data.LaunchCount = 1;
    data.EventCount = 1;
    data.AppVersion = Engine::Build().version;
    data.RateClicked = false;
}

} // namespace

void AppRatingModule::Initialize(bool isHandledManually, EventManager& eventManager)
{
    _isHandledManually = isHandledManually;
    _data = DataCacheLite::LoadData<StoredData>(DataPrefsKey).value_or(StoredData());
    _popup = AppRatingPopupFactory::CreateImplementation();

    // The editor and dummy popups report no answers, so they offer nothing to subscribe to.
    if (auto* popup = dynamic_cast<IAppRatingCustomPopup*>(_popup.get()))
    {
        RecordAnswer(popup->OnRated, [](StoredData& data) { data.RateClicked = true; });
        RecordAnswer(popup->OnRemindMeLater, [](StoredData& data) { data.DateReminderPressed = StoredLocalNow(); });
        RecordAnswer(popup->OnNeverRemind, [](StoredData& data) { data.DontShow = true; });
    }
    if (!isHandledManually)
        eventManager.EnqueueDistraction({*this, "TryShowAppRatingPopup", [this] { return TryShowAppRatingPopup(); }},
                                        0);
}

void AppRatingModule::TriggerEvent()
{
    if (_isHandledManually)
        TryShowAppRatingPopup();
    else
        Debug::LogError("AppRating popup set to be handled automatically, but event triggered manually.");
}

void AppRatingModule::ShowRatingPopup()
{
    if (_popup)
        _popup->ShowRatingPopup();
}

bool AppRatingModule::TryShowAppRatingPopup()
{
    if (!_data || _data->DontShow)
        return false;

    // A new version sets the count back to 1 below, so its eleventh round is the first to pass the
    // limit of 10.
    ++_data->EventCount;
    if (_data->AppVersion != Engine::Build().version)
        StartNewVersion(*_data);
    else if (_data->RateClicked)
        return false;

    if (_data->DateFirstLaunched == 0)
        _data->DateFirstLaunched = StoredLocalNow();

    // When the prompt shows, it is the player's answer that saves the record.
    const bool isDue = IsDue(*_data);
    isDue ? ShowRatingPopup() : Save();
    return isDue;
}

void AppRatingModule::RecordAnswer(Engine::Event<>& answer, void (*change)(StoredData&))
{
    answer.Subscribe(*this, [this, change] {
        if (!_data)
            return;
        change(*_data);
        Save();
    });
}

void AppRatingModule::Save() const
{
    DataCacheLite::SaveData(DataPrefsKey, _data);
}

} // namespace Tessel
