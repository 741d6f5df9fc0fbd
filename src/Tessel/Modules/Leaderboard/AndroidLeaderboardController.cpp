/*
 * Serves leaderboard requests on Android by handing them to LeaderboardClient, with logging and
 * the signed-in flag wrapped around the caller's actions. Setup creates the client and the Play
 * Services helper; the other requests reach the client through Client(), which throws until then.
 * The client already delivers its answers on the main thread, while the helper does not, so Setup
 * makes that switch itself.
 */
#include "Tessel/Modules/Leaderboard/AndroidLeaderboardController.h"

#include "Tessel/diagnostics/Debug.h"
#include "Tessel/threading/ThreadManager.h"

namespace Tessel
{
namespace
{

using ActionExtensions::InvokeOnMainThread;
using Engine::Action;
using Engine::InvokeIfSet;

LeaderboardTimespan ToTimespan(LeaderboardTimeScope scope)
{
    if (scope == LeaderboardTimeScope::Daily)
        return LeaderboardTimespan::Daily;
    return scope == LeaderboardTimeScope::Weekly ? LeaderboardTimespan::Weekly : LeaderboardTimespan::AllTime;
}

LeaderboardCollection ToCollection(LeaderboardUserScope scope)
{
    return scope == LeaderboardUserScope::Friends ? LeaderboardCollection::Friends : LeaderboardCollection::Public;
}

} // namespace

void AndroidLeaderboardController::Setup(TextAction onFailure, Action onSuccess)
{
    // Created before the check, so later requests find a client even when Play Services are
    // missing or the repair fails.
    _client.emplace();
    _playServices.emplace();
    if (GooglePlayServicesHelper::AreGooglePlayServicesAvailable())
    {
        Debug::Log("GooglePlayServices are available. No fixing required.");
        // Runs the action before Setup returns; after a repair it runs later instead.
        return InvokeIfSet(onSuccess);
    }

    Debug::Log("GooglePlayServices not available on current device. Will try to fix.");
    // The helper calls back on whichever thread the answer arrives, so both callbacks pass the
    // caller's action on to the main thread.
    const auto fixed = [onSuccess] {
        Debug::Log("Fixed Google Play Services");
        InvokeOnMainThread(onSuccess);
    };
    const auto failed = [onFailure](const std::string& reason) {
        Debug::LogWarning("Failed to fix Google Play Services: " + reason);
        InvokeOnMainThread(onFailure, reason);
    };
    _playServices->FixGooglePlayServicesAvailability({fixed, failed});
}

void AndroidLeaderboardController::SignIn(TextAction onFailure, Action onSuccess)
{
    // Both callbacks use this, so the controller must outlive a sign-in that is still running. The
    // flag is set before the action, which can therefore already rely on IsSignedIn.
    const auto signedIn = [this, onSuccess] {
        Debug::Log("Successfully signed into Google Play Services.");
        _isSignedIn = true;
        InvokeIfSet(onSuccess);
    };
    const auto failed = [this, onFailure](const std::string& reason) {
        Debug::LogWarning("Failure signing into Google Play Services: " + reason);
        _isSignedIn = false;
        InvokeIfSet(onFailure, reason);
    };
    Client().SignIn({signedIn, failed});
}

void AndroidLeaderboardController::SubmitScore(const std::string& leaderboardId, std::int64_t score, Action, Action)
{
    Client().SubmitScore(leaderboardId, score);
}

void AndroidLeaderboardController::ShowNativeLeaderboard(const std::string& leaderboardId,
                                                         LeaderboardTimeScope timeScope, LeaderboardUserScope userScope,
                                                         TextAction onFailure, Action onSuccess)
{
    // Built now and copied into the callbacks, because the id is a reference that may be gone by
    // the time they run.
    const std::string board = fmt::format("Leaderboard id: {} ({}, {})", leaderboardId, Engine::EnumName(timeScope),
                                          Engine::EnumName(userScope));
    const auto shown = [board, onSuccess] {
        Debug::Log(board + " shown.");
        InvokeIfSet(onSuccess);
    };
    const auto notShown = [board, onFailure](const std::string& reason) {
        Debug::LogWarning(board + " not shown: " + reason);
        InvokeIfSet(onFailure, reason);
    };
    Client().ShowLeaderboard(leaderboardId, ToTimespan(timeScope), ToCollection(userScope), {shown, notShown});
}

void AndroidLeaderboardController::GetPlayerDisplayName(TextAction onSuccess, TextAction onFailure)
{
    // The braces fill the struct in order, success first. Both actions have the same type, so the
    // compiler would not notice a swap.
    Client().GetPlayerDisplayName({std::move(onSuccess), std::move(onFailure)});
}

void AndroidLeaderboardController::GetPlayerId(TextAction onSuccess, TextAction onFailure)
{
    Client().GetPlayerId({std::move(onSuccess), std::move(onFailure)});
}

LeaderboardClient& AndroidLeaderboardController::Client()
{
    // Reading an empty optional is undefined behaviour, so a request without Setup has to stop
    // here.
    if (!_client)
        throw ModuleNotInitializedException(typeid(*this));
    return *_client;
}

} // namespace Tessel
