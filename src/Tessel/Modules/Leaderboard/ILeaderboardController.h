#pragma once

#include "Tessel/device/NativePopups.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>

namespace Tessel
{

BOOST_DEFINE_ENUM_CLASS(LeaderboardTimeScope, Daily, Weekly, AllTime)
BOOST_DEFINE_ENUM_CLASS(LeaderboardUserScope, Friends, Public)

/// For the main thread, on which the actions run too. Any of them may be left empty; a failure is told its reason.
class ILeaderboardController
{
public:
    virtual ~ILeaderboardController() = default;

    /// Must come before everything else.
    virtual void Setup(TextAction onFailure, Engine::Action onSuccess) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(TextAction onFailure, Engine::Action onSuccess) = 0;
    /// Android reports no outcome, so there neither action runs.
    virtual void SubmitScore(const std::string& leaderboardId, std::int64_t score, Engine::Action onFailure,
                             Engine::Action onSuccess) = 0;
    virtual void ShowNativeLeaderboard(const std::string& leaderboardId, LeaderboardTimeScope timeScope,
                                       LeaderboardUserScope userScope, TextAction onFailure,
                                       Engine::Action onSuccess) = 0;

    // Unlike the others, these two take the success first.
    virtual void GetPlayerDisplayName(TextAction onSuccess, TextAction onFailure) = 0;
    virtual void GetPlayerId(TextAction onSuccess, TextAction onFailure) = 0;
};

} // namespace Tessel
