// The calls into Android's leaderboards plug-in. A request's callbacks wait for its first answer; another request of
// the same kind before then takes their place.
#pragma once

#include "Tessel/device/NativePopups.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace Tessel
{

// The values are the plug-in's.
enum class LeaderboardTimespan
{
    Daily = 0,
    Weekly = 1,
    AllTime = 2
};

enum class LeaderboardCollection
{
    Public = 0,
    Friends = 3
};

/// Where a request's callbacks wait. Copies share them, so the copy in a proxy can still be answered when whoever made
/// the request is gone. Any thread may use it.
template <class Callbacks>
class PendingCallbacks
{
public:
    void Store(Callbacks callbacks) const { Exchange(std::move(callbacks)); }
    /// Empty actions when nothing is pending.
    Callbacks Take() const { return Exchange({}); }

private:
    struct Shared
    {
        std::mutex Mutex;
        Callbacks Pending;
    };

    Callbacks Exchange(Callbacks callbacks) const
    {
        const std::scoped_lock lock(_shared->Mutex);
        return std::exchange(_shared->Pending, std::move(callbacks));
    }

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

/// Its callbacks run on the main thread.
class LeaderboardClient
{
public:
    struct SignInCallbacks
    {
        Engine::Action SignInSuccess;
        TextAction SignInFailure;
    };

    struct LeaderboardShowCallbacks
    {
        Engine::Action LeaderboardShown;
        TextAction LeaderboardNotShown;
    };

    struct GetPlayerDataCallbacks
    {
        TextAction GetPlayerDataSuccess;
        TextAction GetPlayerDataFailure;
    };

    void SignIn(SignInCallbacks callbacks);
    void SubmitScore(const std::string& leaderboardId, std::int64_t score);
    void ShowLeaderboard(const std::string& leaderboardId, LeaderboardTimespan timeSpan,
                         LeaderboardCollection collection, LeaderboardShowCallbacks callbacks);
    void GetPlayerId(GetPlayerDataCallbacks callbacks);
    void GetPlayerDisplayName(GetPlayerDataCallbacks callbacks);

private:
    PendingCallbacks<SignInCallbacks> _signIn;
    PendingCallbacks<LeaderboardShowCallbacks> _show;
    // The two answers look alike, so they can only be told apart by where they arrive.
    PendingCallbacks<GetPlayerDataCallbacks> _playerId;
    PendingCallbacks<GetPlayerDataCallbacks> _displayName;
};

/// Its callbacks run on the plug-in's thread.
class GooglePlayServicesHelper
{
public:
    struct Callbacks
    {
        Engine::Action OnSuccess;
        TextAction OnFailure;
    };

    static bool AreGooglePlayServicesAvailable();
    void FixGooglePlayServicesAvailability(Callbacks callbacks);

private:
    PendingCallbacks<Callbacks> _fix;
};

} // namespace Tessel
