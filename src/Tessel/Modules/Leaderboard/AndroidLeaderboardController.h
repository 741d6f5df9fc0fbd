/*
 * Declares the Android leaderboard controller, which reaches the platform through two objects that
 * it owns. Both are empty until Setup fills them, and the signed-in flag changes only when a
 * sign-in reports back.
 */
#pragma once

#include "Tessel/Modules/Leaderboard/ILeaderboardController.h"
#include "Tessel/Modules/Leaderboard/LeaderboardBridge.h"

#include <optional>

namespace Tessel
{

/// A request made before Setup throws ModuleNotInitializedException.
class AndroidLeaderboardController final : public ILeaderboardController
{
public:
    void Setup(TextAction onFailure, Engine::Action onSuccess) override;
    /// The outcome of the latest SignIn. A sign-out elsewhere is not noticed.
    bool IsSignedIn() const override { return _isSignedIn; }
    void SignIn(TextAction onFailure, Engine::Action onSuccess) override;
    void SubmitScore(const std::string& leaderboardId, std::int64_t score, Engine::Action onFailure,
                     Engine::Action onSuccess) override;
    void ShowNativeLeaderboard(const std::string& leaderboardId, LeaderboardTimeScope timeScope,
                               LeaderboardUserScope userScope, TextAction onFailure, Engine::Action onSuccess) override;
    void GetPlayerDisplayName(TextAction onSuccess, TextAction onFailure) override;
    void GetPlayerId(TextAction onSuccess, TextAction onFailure) override;

private:
    LeaderboardClient& Client();

    // Client() tests this one to tell whether Setup has run.
    std::optional<LeaderboardClient> _client;
    // A member and not a local of Setup, since a repair may report back later.
    std::optional<GooglePlayServicesHelper> _playServices;
    // Also false while the first sign-in is running; a later failed attempt resets it.
    bool _isSignedIn = false;
};

} // namespace Tessel
