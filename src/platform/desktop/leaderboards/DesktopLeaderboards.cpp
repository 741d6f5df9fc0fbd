/*
 * Plays the leaderboard service for one local player, with the sign-in flag and all scores in the
 * device's saved state. Each operation loads that state afresh and saves it after a change, so
 * nothing is cached between calls. Requests with a listener pass through Answer, which brings the
 * scripted outcome on the main thread, and CallBack then reports to the listener on the plug-in
 * thread. Showing a board and reading player data also need a signed-in player.
 */
#include "platform/desktop/leaderboards/DesktopLeaderboards.h"

#include "engine/Runtime.h"
#include "platform/android/AndroidBridge.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/ui/SystemUi.h"

#include <fmt/format.h>

namespace Platform
{
namespace
{

constexpr const char* Service = "Leaderboards";
constexpr const char* PlayerId = "local-player";
constexpr const char* PlayerName = "Local Player";

BOOST_DEFINE_ENUM_CLASS(TimeSpan, Daily, Weekly, AllTime)

struct Score
{
    std::string leaderboard;
    std::int64_t points = 0;
    Engine::DateTime time;
};
BOOST_DESCRIBE_STRUCT(Score, (), (leaderboard, points, time))

struct PlayerState
{
    bool isSignedIn = false;
    std::vector<Score> scores;
};
BOOST_DESCRIBE_STRUCT(PlayerState, (), (isSignedIn, scores))

PlayerState Load()
{
    return DesktopDevice::Current().LoadState<PlayerState>(Service);
}

void Save(const PlayerState& state)
{
    DesktopDevice::Current().SaveState(Service, state);
}

std::string RequestName(const std::string& method)
{
    return fmt::format("{}.{}", Service, method);
}

// For methods that have no answer to delay: the script is looked up on the spot.
bool IsScriptedToFail(const std::string& method)
{
    return DesktopDevice::Current().ConductOf(RequestName(method)) == Conduct::Fail;
}

template <class... Args>
void CallBack(const AndroidRef& listener, const char* method, Args... args)
{
    // The arguments are captured by value, but a const char* stays a pointer, so its text must
    // still exist when the call runs. The callers here pass literals and constants.
    DesktopDevice::Current().Later(AnswerThread::Plugin, [=] { listener->Call(method, args...); });
}

void Answer(const std::string& method, std::function<void(bool)> answer)
{
    DesktopDevice::Current().Answer(RequestName(method), AnswerThread::Main, std::move(answer));
}

void AnswerIfSignedIn(const std::string& method, const AndroidRef& listener, const char* onFailure,
                      const Engine::Action& succeed)
{
    // The sign-in is checked when the answer arrives, not when the request was made, so a sign-in
    // that completes in between counts. A scripted failure is reported before a missing sign-in.
    Answer(method, [=](bool success) {
        if (!success)
            CallBack(listener, onFailure, "The service is not available.");
        else if (!Load().isSignedIn)
            CallBack(listener, onFailure, "The player is not signed in.");
        else
            succeed();
    });
}

void SignIn(const AndroidRef& listener)
{
    Answer("signIn", [listener](bool success) {
        PlayerState state = Load();
        // A failed attempt signs out a player who was signed in before. The scores stay.
        state.isSignedIn = success && Engine::IsOnline();
        Save(state);
        if (state.isSignedIn)
            CallBack(listener, "onSignInSuccess");
        else
            CallBack(listener, "onSignInFailure", "The server cannot be reached.");
    });
}

void SubmitScore(const std::string& leaderboard, std::int64_t points)
{
    PlayerState state = Load();
    // There is no listener to tell, so the score is dropped silently.
    if (!state.isSignedIn || IsScriptedToFail("submitScore"))
        return;
    // Each score is kept, not just the best, because the best of a day or week has to be found
    // again as older ones drop out of the span.
    state.scores.push_back({leaderboard, points, Engine::UtcNow()});
    Save(state);
}

bool IsWithin(TimeSpan span, Engine::DateTime time)
{
    // The spans roll back from now and don't follow the calendar: a score of Monday 20:00 counts
    // as daily until just before Tuesday 20:00.
    return span == TimeSpan::AllTime || Engine::UtcNow() - time < std::chrono::days(span == TimeSpan::Daily ? 1 : 7);
}

std::string Ranking(const std::string& leaderboard, TimeSpan span)
{
    std::vector<std::int64_t> points;
    // The loop binds to a member of the returned state, which keeps that whole temporary alive
    // until the loop ends.
    for (const Score& score : Load().scores)
        if (score.leaderboard == leaderboard && IsWithin(span, score.time))
            points.push_back(score.points);
    // With a single player the rank is always 1. Scores of 120, 300 and 250 give "1. Local Player:
    // 300".
    return points.empty() ? "No scores yet." : fmt::format("1. {}: {}", PlayerName, std::ranges::max(points));
}

void ShowLeaderboard(const std::string& leaderboard, TimeSpan span, int /*collection*/, const AndroidRef& listener)
{
    AnswerIfSignedIn("showLeaderboard", listener, "onLeaderboardNotShown", [=] {
        SystemUi::Show({.Style = SystemDialog::Shape::Sheet,
                        .Title = fmt::format("{} ({})", leaderboard, Engine::EnumName(span)),
                        .Message = Ranking(leaderboard, span) + "\n\nScores stay on this device.",
                        .Buttons = {"Close"},
                        .IsCancellable = true});
        // Tells that the sheet was put up; it doesn't wait for the player to close it.
        CallBack(listener, "onLeaderboardShown");
    });
}

void DefinePlayerData(AndroidObject& client, const char* method, const char* value)
{
    // Both texts are captured as pointers, so they must last as long as the class definition.
    client.Define(method, [=](const AndroidRef& listener) {
        AnswerIfSignedIn(method, listener, "onGetPlayerDataFailure",
                         [=] { CallBack(listener, "onGetPlayerDataSuccess", value); });
    });
}

void FixAvailability(const AndroidRef& listener)
{
    Answer("fixGooglePlayServicesAvailability", [listener](bool success) {
        if (success)
            CallBack(listener, "onGpsAvailabilitySuccess");
        else
            CallBack(listener, "onGpsAvailabilityFailure", "The services could not be updated.");
    });
}

} // namespace

void InstallLeaderboards()
{
    AndroidObject& client = Android().DefineClass("com.tovalo.android.leaderboards.LeaderboardClient");
    client.Define("signIn", SignIn).Define("submitScore", SubmitScore).Define("showLeaderboard", ShowLeaderboard);
    DefinePlayerData(client, "getPlayerId", PlayerId);
    DefinePlayerData(client, "getPlayerDisplayName", PlayerName);

    // Availability is asked for and returned in one call, while the repair answers later through
    // its listener. The two are scripted apart, and a repair doesn't change what the first one
    // returns.
    Android()
        .DefineClass("com.tovalo.android.leaderboards.GooglePlayServicesHelper")
        .Define("areGooglePlayServicesAvailable", [] { return !IsScriptedToFail("areGooglePlayServicesAvailable"); })
        .Define("fixGooglePlayServicesAvailability", FixAvailability);
}

} // namespace Platform
