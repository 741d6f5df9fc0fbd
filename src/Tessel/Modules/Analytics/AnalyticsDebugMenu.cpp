/*
 * Lets a tester start analytics from a page and send a broad set of events through the public
 * functions. TestCommonEvents runs the whole test as a routine: it initializes once, waits for the
 * providers, stops if one has failed, and then sends the ad and game events. _status records the
 * phase for the page, and _initialized keeps later runs from initializing again.
 */
#include "Tessel/Modules/Analytics/AnalyticsDebugMenu.h"

#include "Tessel/Modules/Analytics/Analytics.h"
#include "Tessel/Modules/Analytics/Manager.h"
#include "Tessel/Modules/Analytics/Reporting.h"
#include "Tessel/Modules/Analytics/trackers/Data.h"
#include "Tessel/Modules/Facebook/FacebookManager.h"
#include "Tessel/Modules/Firebase/RemoteConfig/RemoteConfig.h"
#include "Tessel/Utilities/UiUtilities.h"
#include "Tessel/diagnostics/Debug.h"

namespace Tessel
{
namespace
{

using namespace ColorUtilities;
using Engine::EnumValues;
using UiUtilities::Bold;

void ClearData()
{
    AnalyticsSystem::Data::Set({});
}

std::string ProvidersText()
{
    std::string text;
    if (const auto* manager = AnalyticsSystem::CurrentManager())
        for (const auto& provider : manager->GetProviders())
        {
            // Taking typeid of the dereferenced provider names its concrete class, not the
            // interface.
            const AnalyticsSystem::IProvider& sink = *provider;
            text += fmt::format("{} {} Sent Events {}\n", Bold(ToWhite(Engine::ShortTypeName(typeid(sink)))),
                                ModuleStatusHelper::ToStringColored(sink.GetStatus()),
                                Bold(ToWhite(std::to_string(sink.EventsSentCount()))));
        }
    return ToGray(text);
}

void SendAdEvents()
{
    // The loops multiply: 4 events, 7 screens and 1 mode make 28 calls for each ad type.
    for (const auto type : EnumValues<AdvertisementType>())
        for (const auto event : EnumValues<AdvertisementEvent>())
            for (const auto screen : EnumValues<AppScreen>())
                for (const auto mode : EnumValues<GameMode>())
                    Analytics::Advertisement(type, event, screen, mode);
}

void SendGameEvents()
{
    // Ten scores over 4 game events give 40 calls to Game, and as many again for each mode.
    constexpr int Scores[] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    for (const auto item : EnumValues<ThemeItem>())
        for (const int value : {0, 1, 2})
            Analytics::UseTheme(item, value);
    for (const auto event : EnumValues<GameEvent>())
        for (const int score : Scores)
            Analytics::Game(event, score);
    for (const auto mode : EnumValues<GameMode>())
        for (const auto event : EnumValues<GameEvent>())
            for (const int score : Scores)
                Analytics::GameMode(mode, event, score);
    for (const auto screen : EnumValues<AppScreen>())
        Analytics::ShowScreen(screen);
}

} // namespace

void AnalyticsDebugMenu::Start()
{
    AddText("Status", [] { return Analytics::IsReady() ? ToGreen("Ready") : ToYellow("Not Ready"); });
    AddText("Testing Status", [this] { return TestingStatusText(); });
    AddButton("Test Common Events", [this] { Engine::StartRoutine(*this, TestCommonEvents()); });
    AddButton("Clear Data", "ClearData", ClearData);
    AddLongText("Providers", ProvidersText);
}

Engine::Routine AnalyticsDebugMenu::TestCommonEvents()
{
    co_await Engine::NextFrame();
    Debug::Log("AnalyticsTest.Start");
    _status = Status::Initializing;
    try
    {
        InitializeOnce();
        Debug::Log("wait for Analytics.IsReady");
        co_await Engine::Until(Analytics::IsReady);
        // IsReady also turns true when a provider ends badly, so failures have to be looked for
        // here.
        if (!Analytics::NotInitializedProviders().empty())
        {
            _status = Status::InitializingError;
            co_return;
        }

        _status = Status::TestingEvents;
        // The sends below run without yielding, so this frame is the chance for the page to show
        // the new status.
        co_await Engine::NextFrame();
        Debug::Log("testing");
        SendAdEvents();
        SendGameEvents();
        _status = Status::Done;
    }
    catch (...)
    {
        // The phase at the time of the throw decides the error: one thrown while initializing
        // gives InitializingError, one thrown while sending gives EventError.
        _status = _status == Status::TestingEvents ? Status::EventError : Status::InitializingError;
        throw;
    }
}

void AnalyticsDebugMenu::InitializeOnce()
{
    if (_initialized)
        return;

    Debug::Log("Analytics.Initialize - Start");
    // Done before Initialize, so that the manager starts on cleared data.
    ClearData();
    FacebookManager::CreateInstance().Initialize();
    Analytics::Initialize(RemoteConfig::Instance(), FacebookManager::Instance());
    Debug::Log("Analytics.Initialize - SUCCESS");
    // Set last, so if a step above throws, the next press tries again.
    _initialized = true;
}

std::string AnalyticsDebugMenu::TestingStatusText() const
{
    // The second word tells whether this page has done its initialization, not whether analytics
    // is running.
    return fmt::format("{0} {1}", Engine::EnumName(_status), _initialized ? ToGreen("Inited") : ToYellow("Not Inited"));
}

} // namespace Tessel
