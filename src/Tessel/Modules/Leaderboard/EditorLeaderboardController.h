/*
 * Declares the editor's leaderboard controller, a thin layer that keeps no state of its own beyond
 * a reference to the social service.
 */
#pragma once

#include "Tessel/Modules/Leaderboard/ILeaderboardController.h"
#include "platform/leaderboards/ISocialSdk.h"

namespace Tessel
{

/// For the editor, which has only the plain social service.
class EditorLeaderboardController final : public ILeaderboardController
{
public:
    explicit EditorLeaderboardController(Platform::ISocialSdk& social) : _social(social) {}

    // There is nothing to prepare, and neither action runs.
    void Setup(TextAction, Engine::Action) override {}
    // Asks the service each time, so a sign-out there shows at once, unlike the flag kept on
    // Android.
    bool IsSignedIn() const override { return _social.IsAuthenticated(); }
    void SignIn(TextAction onFailure, Engine::Action onSuccess) override;
    void SubmitScore(const std::string& leaderboardId, std::int64_t score, Engine::Action onFailure,
                     Engine::Action onSuccess) override;
    void ShowNativeLeaderboard(const std::string&, LeaderboardTimeScope, LeaderboardUserScope, TextAction,
                               Engine::Action) override;
    void GetPlayerDisplayName(TextAction onSuccess, TextAction onFailure) override;
    void GetPlayerId(TextAction onSuccess, TextAction onFailure) override;

private:
    // Not owned; the service must outlive the controller.
    Platform::ISocialSdk& _social;
};

} // namespace Tessel
