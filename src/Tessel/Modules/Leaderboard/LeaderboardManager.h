/*
 * Hands each leaderboard request on to the one controller it owns and adds a record of whether a
 * Setup has succeeded. Callbacks are moved through to the controller; only Setup wraps one, to set
 * that record on the way back.
 */
#pragma once

#include "Tessel/Modules/Leaderboard/AndroidLeaderboardController.h"
#include "Tessel/patterns/Singletons.h"

namespace Tessel
{

/// The app's way to the platform's leaderboards. See ILeaderboardController for the operations.
class LeaderboardManager final : public Singleton<LeaderboardManager>
{
public:
    /// A Setup has succeeded in this run.
    bool IsInitialized() const { return _isInitialized; }
    const ILeaderboardController& GetController() const { return _controller; }

    // The flag is set before onSuccess runs, so a callback that reads IsInitialized already sees
    // true. Nothing sets it back: a later Setup that fails leaves it true. The wrapper holds a
    // bare this, so the manager has to outlive the answer.
    void Setup(TextAction onFailure, Engine::Action onSuccess)
    {
        _controller.Setup(std::move(onFailure), [this, onSuccess = std::move(onSuccess)] {
            _isInitialized = true;
            Engine::InvokeIfSet(onSuccess);
        });
    }

    bool IsSignedIn() const { return _controller.IsSignedIn(); }

    void SignIn(TextAction onFailure, Engine::Action onSuccess)
    {
        _controller.SignIn(std::move(onFailure), std::move(onSuccess));
    }

    void SubmitScore(const std::string& leaderboardId, std::int64_t score, Engine::Action onFailure,
                     Engine::Action onSuccess)
    {
        _controller.SubmitScore(leaderboardId, score, std::move(onFailure), std::move(onSuccess));
    }

    void ShowNativeLeaderboard(const std::string& leaderboardId, LeaderboardTimeScope timeScope,
                               LeaderboardUserScope userScope, TextAction onFailure, Engine::Action onSuccess)
    {
        _controller.ShowNativeLeaderboard(leaderboardId, timeScope, userScope, std::move(onFailure),
                                          std::move(onSuccess));
    }

    // Success comes first here and in GetPlayerId, unlike in the methods above. Both actions have
    // the same type, so swapped arguments still compile.
    void GetPlayerDisplayName(TextAction onSuccess, TextAction onFailure)
    {
        _controller.GetPlayerDisplayName(std::move(onSuccess), std::move(onFailure));
    }

    void GetPlayerId(TextAction onSuccess, TextAction onFailure)
    {
        _controller.GetPlayerId(std::move(onSuccess), std::move(onFailure));
    }

private:
    AndroidLeaderboardController _controller;
    bool _isInitialized = false;
};

} // namespace Tessel
