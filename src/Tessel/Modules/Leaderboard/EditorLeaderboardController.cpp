/*
 * Answers leaderboard requests in the editor through the social service. Signing in and submitting
 * a score pass the service a callback that logs the outcome and then runs one of the caller's two
 * actions. The player's name and id are answered before the call returns, or refused with a fixed
 * reason when nobody is signed in.
 */
#include "Tessel/Modules/Leaderboard/EditorLeaderboardController.h"

#include "Tessel/diagnostics/Debug.h"

namespace Tessel
{
namespace
{

using Engine::Action;
using Engine::InvokeIfSet;

constexpr const char* NotAuthenticated = "User not authenticated.";

} // namespace

void EditorLeaderboardController::SignIn(TextAction onFailure, Action onSuccess)
{
    // Captured by copy, since the service may answer after the parameters are gone.
    _social.Authenticate([=](bool succeeded, const std::string& reason) {
        Debug::Log(succeeded ? "Leaderboard authentication succeeded!"
                             : "Leaderboard authentication failed, reason: " + reason);
        succeeded ? InvokeIfSet(onSuccess) : InvokeIfSet(onFailure, reason);
    });
}

void EditorLeaderboardController::SubmitScore(const std::string& leaderboardId, std::int64_t score, Action onFailure,
                                              Action onSuccess)
{
    _social.ReportScore(score, leaderboardId, [=](bool succeeded) {
        Debug::LogFormat("Score {} {} added to Leaderboard {}", score, succeeded ? "successfully" : "was not",
                         leaderboardId);
        // The service gives only a yes or no here, so the failure action gets no reason.
        InvokeIfSet(succeeded ? onSuccess : onFailure);
    });
}

void EditorLeaderboardController::ShowNativeLeaderboard(const std::string&, LeaderboardTimeScope, LeaderboardUserScope,
                                                        TextAction, Action)
{
    // Opens the service's own view; the board and both scopes are ignored, and neither action
    // runs.
    _social.ShowLeaderboardUi();
}

void EditorLeaderboardController::GetPlayerDisplayName(TextAction onSuccess, TextAction onFailure)
{
    IsSignedIn() ? InvokeIfSet(onSuccess, _social.UserName()) : InvokeIfSet(onFailure, NotAuthenticated);
}

void EditorLeaderboardController::GetPlayerId(TextAction onSuccess, TextAction onFailure)
{
    IsSignedIn() ? InvokeIfSet(onSuccess, _social.UserId()) : InvokeIfSet(onFailure, NotAuthenticated);
}

} // namespace Tessel
