/*
 * Keeps counters of the player's activity in a stored record and sends each remote rule's name
 * once its conditions are met. Launches, finished and started rounds and focused play time all
 * enter through Increase, which saves them and may run CheckTriggers. A check moves the names of
 * rules that hold into a waiting list, and from there to the triggered list when the frameworks
 * are ready. Both lists are part of the record, which is how a rule that has fired is recognized
 * after a restart. Initialize has to load that record before anything is counted.
 */
#include "Tessel/Modules/CustomEvents/CustomEventLib.h"

#include "Tessel/diagnostics/CrashReports.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/events/EventManager.h"
#include "Tessel/services/DeserializedRemoteConfigExtensions.h"

namespace Tessel
{
namespace
{

using CustomEvents::ComposedRule;
using CustomEvents::RemoteConfiguration;
using enum CustomEventTrigger;

bool HasFocus()
{
    return Engine::Runtime::Current().IsFocused();
}

/// Feeds the module the time that is played with the app in focus.
class PlaytimeTracker final : public Engine::Component
{
public:
    static constexpr int PlaytimeSendIntervalInSeconds = 5;
    /// A longer frame was a stall, not play.
    static constexpr float LimitDeltaTime = 1;

    explicit PlaytimeTracker(Engine::Handle<CustomEventLib> module) : _module(std::move(module)) {}

protected:
    void Update() override
    {
        if (!HasFocus())
            return;
        // Real time, so a changed game time scale does not alter it. A stall of 3 seconds adds
        // only 1.
        _accumulator += std::min(Engine::Time().Delta(Engine::TimeKind::Real), LimitDeltaTime);
        if (_accumulator >= PlaytimeSendIntervalInSeconds)
        {
            // Subtracting keeps the remainder: 5.02 leaves 0.02 for the next interval. One send a
            // frame is enough, since a frame adds at most 1 second.
            _accumulator -= PlaytimeSendIntervalInSeconds;
            _module->IncreasePlaytime(PlaytimeSendIntervalInSeconds);
        }
    }

private:
    Engine::Handle<CustomEventLib> _module;
    float _accumulator = 0;
};

std::string NameList(const char* heading, const std::vector<std::string>& names)
{
    std::string text = fmt::format("{} {}:\n", heading, names.size());
    for (const std::string& name : names)
        text += name + '\n';
    return text;
}

} // namespace

void CustomEventLib::Initialize(IRemoteConfig& remoteConfig,
                                std::shared_ptr<const ICustomEventLibDataProvider> dataProvider,
                                ICustomEventLibFrameworks& frameworks, IEventManager& eventManager)
{
    // A second call would subscribe again and count each round twice.
    if (_initialized)
        return;

    _remoteConfig = &remoteConfig;
    _dataProvider = std::move(dataProvider);
    Frameworks = &frameworks;
    // Comes before the subscriptions because loading can throw. Then nothing is counted yet, and
    // _hasRecord is still false, so Save cannot overwrite the stored record. When nothing is
    // stored, a default record begins the counting.
    SetData(LoadData().value_or(CustomEventsData()));

    remoteConfig.WhenFetched(*this, [this] { Engine::StartRoutine(*this, ApplyConfigAsync()); });
    eventManager.GameRoundFinished.Subscribe(*this, [this] { Increase(EndGame, 1, true); });
    eventManager.GameRoundStarted.Subscribe(*this, [this] { Increase(StartGame, 1, true); });
    // The object is persistent, so play time goes on being counted when scenes change.
    Engine::Scenes().CreatePersistentObject("CustomEventLib - ValueTracker").Add<PlaytimeTracker>(this);
    // Play time does not start a check by itself, and the ad figures and days since installation
    // change without passing through Increase. This timer lets rules over them fire.
    Engine::Every(*this, CheckTriggersIntervalSeconds, [this] {
        if (HasFocus())
            CheckTriggers();
    });

    // Set only after the setup has succeeded, so a call that threw while loading can be repeated.
    _initialized = true;
    CrashReports::Log("Cel init");
    RegisterLaunch();
}

void CustomEventLib::IncreaseEventDebug(CustomEventTrigger trigger, std::int64_t amount, bool checkEvents)
{
    Increase(trigger, amount, checkEvents);
}

void CustomEventLib::IncreasePlaytime(std::int64_t seconds)
{
    // Saves without checking the rules, which wait for the timer or for another counter.
    Increase(SecondsPlayed, seconds, false);
}

// The order matters. Fired rules go first, so they are not judged again; queuing precedes sending,
// so a rule can go out in the same pass; the log comes last, to show the outcome.
void CustomEventLib::CheckTriggers()
{
    DropFiredRules();
    NoteCounters();
    QueueRulesThatHold();
    SendAwaitingEvents();
    WriteCheckLog();
}

void CustomEventLib::SetData(CustomEventsData record)
{
    // Replaces the record in memory and unlocks Save, but does not write anything itself.
    _data = std::move(record);
    _hasRecord = true;
}

void CustomEventLib::Save()
{
    if (_hasRecord)
        SaveData(_data);
}

void CustomEventLib::Increase(CustomEventTrigger trigger, std::int64_t amount, bool checkEvents)
{
    _checkLog += fmt::format("IncreaseEvent: {0} amount {1} Time {2}\n", Engine::EnumName(trigger), amount,
                             static_cast<float>(Engine::Time().Now()));
    _data.Events[trigger] += amount;
    // Saved before the check, so the count is stored whatever the rules or the sender do.
    Save();
    if (checkEvents)
        CheckTriggers();
}

void CustomEventLib::RegisterLaunch()
{
    using std::chrono::days, std::chrono::floor;
    // Compares calendar days in UTC, not 24-hour spans: launches at 23:50 and 00:10 count as two
    // days, and two on one date as one. Any different day counts, an earlier one too.
    if (const Engine::DateTime now = CurrentDateTime(); floor<days>(now) != floor<days>(_data.DailySessionTimeStamp))
    {
        // Set before Increase, whose save then stores the stamp and the count together.
        _data.DailySessionTimeStamp = now;
        Increase(DailySession, 1, true);
    }
    Increase(StartSession, 1, true);
}

Engine::Routine CustomEventLib::ApplyConfigAsync()
{
    using DeserializedRemoteConfigExtensions::DeserializeAsync;
    const auto section = co_await DeserializeAsync<RemoteConfiguration>(*_remoteConfig, RemoteConfigKey, "CEL");

    // The new section replaces all the rules, and a section without a value leaves none. Rules
    // that fired earlier come back here, and CheckTriggers drops them again.
    _config = {};
    for (ComposedRule rule : section.value_or(RemoteConfiguration()).Conditions)
    {
        // Shortened before the rule is kept, so the name compared with the record is the same one
        // that gets queued and stored there.
        rule.Name = ValidateConditionName(rule.Name);
        if (rule.IsComplete())
            _config.Conditions.push_back(std::move(rule));
        else
            Debug::LogWarningFormat("[CEL] Rule `{0}` is incomplete and is skipped.", rule.Name);
    }
    Save();
    CheckTriggers();
}

void CustomEventLib::DropFiredRules()
{
    std::erase_if(_config.Conditions, [this](const ComposedRule& rule) {
        return _data.IsWaiting(rule.Name) || _data.IsTriggered(rule.Name);
    });
}

void CustomEventLib::QueueRulesThatHold()
{
    bool queued = false;
    for (const ComposedRule& rule : _config.Conditions)
    {
        // The waiting list grows inside this loop, so a second rule of the same name is skipped
        // here and the name is queued once.
        if (_data.IsWaiting(rule.Name) || !rule.Check(*this))
            continue;
        _data.WaitingToBeSentEvents.push_back(rule.Name);
        Debug::Log("Add to awaiting list: " + rule.Name);
        queued = true;
    }
    if (queued)
    {
        // The queue is saved before any sending. The fired rules are erased only now, because
        // erasing inside the loop would invalidate its iterators.
        Save();
        DropFiredRules();
    }
}

void CustomEventLib::SendAwaitingEvents()
{
    // While the sender is missing or not ready, the names stay in the record and are tried at a
    // later check, even after a restart.
    if (_data.WaitingToBeSentEvents.empty() || !Frameworks || !Frameworks->AreFrameworksReady())
        return;

    // The queue is emptied first and the loop runs over its own copy, so names queued meanwhile
    // cannot disturb it.
    for (const std::string& name : std::exchange(_data.WaitingToBeSentEvents, {}))
    {
        if (_data.IsTriggered(name))
            continue;
        // It counts as sent even if the sender fails, because some of the back ends may have it already.
        Debug::Log("Send event: " + name);
        _data.TriggeredConditions.push_back(name);
        try
        {
            Frameworks->SendEvent(name);
        }
        catch (const std::exception& error)
        {
            // A failure ends the sending of this name only; the loop goes on with the others.
            Debug::LogError("[CEL] F. e " + name);
            Debug::LogException(error);
        }
    }
    // Stores the emptied queue together with the names now marked as triggered.
    Save();
}

void CustomEventLib::NoteCounters()
{
    // Noted before the rules are judged, so the log shows the figures behind the outcome.
    _checkLog += fmt::format("EventCounters:\nTotalMinutesPlayed {}\nTotalDailySessions {}\n"
                             "NumSessionsPlayedSinceInstallation {}\nTotalEndGame {}\nNumDaysSinceInstallation {}\n"
                             "InterstitialRatio {}\nAllAdsRatio {}\n",
                             TotalMinutesPlayed(), TotalDailySessions(), NumSessionsPlayedSinceInstallation(),
                             TotalEndGame(), NumDaysSinceInstallation(), InterstitialRatio(), AllAdsRatio());
}

void CustomEventLib::WriteCheckLog()
{
    std::vector<std::string> untriggered;
    // Fired rules have been erased from _config by now, so what is left has not fired.
    for (const ComposedRule& rule : _config.Conditions)
        untriggered.push_back(rule.Name);

    _checkLog += NameList("Untriggered Conditions", untriggered);
    _checkLog += NameList("Pending Conditions", _data.WaitingToBeSentEvents);
    _checkLog += NameList("Triggered Conditions", _data.TriggeredConditions);
    _checkLog += "Application.isFocused: " + Engine::BoolText(HasFocus());
    // Empties the log as it is written. Otherwise it would keep growing, since play time alone
    // adds about 12 entries between two timed checks (60 / 5).
    Debug::LogFormat("CEL {0}", std::exchange(_checkLog, {}));
}

} // namespace Tessel
