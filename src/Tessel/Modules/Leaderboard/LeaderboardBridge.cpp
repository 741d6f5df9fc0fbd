/*
 * Passes leaderboard and Play Services requests to a Java plugin and brings its answers back. A
 * request with an outcome stores the caller's callbacks in a member of its own, then hands Java a
 * proxy whose methods take them out and run the matching one. Storing comes before the call, so
 * the callbacks are in place even if the plugin answers before the call returns. Answers for the
 * client are sent on to the main thread; those for the helper run on the thread that delivers
 * them.
 */
#include "Tessel/Modules/Leaderboard/LeaderboardBridge.h"

#include "Tessel/diagnostics/Debug.h"
#include "Tessel/threading/ThreadManager.h"
#include "platform/android/AndroidBridge.h"

namespace Tessel
{
namespace
{

using ActionExtensions::InvokeOnMainThread;
using Platform::AndroidRef;

// Java classes and interfaces are found by name at run time. These names, and the method names
// used below, must match the plugin exactly, and the compiler cannot check them.
std::string InPlugin(const char* name)
{
    return fmt::format("com.tovalo.android.leaderboards.{}", name);
}

Platform::AndroidObject& ClientClass()
{
    return Platform::Android().Class(InPlugin("LeaderboardClient"));
}

Platform::AndroidObject& HelperClass()
{
    return Platform::Android().Class(InPlugin("GooglePlayServicesHelper"));
}

// The callbacks are taken out when Java answers, not when the proxy is made. Success carries no
// data; failure carries the reason as text.
AndroidRef SignInProxy(const PendingCallbacks<LeaderboardClient::SignInCallbacks>& pending)
{
    AndroidRef proxy = Platform::MakeProxy(InPlugin("ISignInCallbacks"));
    proxy->Define("onSignInSuccess", [pending] {
        Debug::Log("LeaderboardClient: onSignInSuccess called");
        InvokeOnMainThread(pending.Take().SignInSuccess);
    });
    proxy->Define("onSignInFailure", [pending](const std::string& reason) {
        Debug::Log("LeaderboardClient: onSignInFailure called with reason: " + reason);
        InvokeOnMainThread(pending.Take().SignInFailure, reason);
    });
    return proxy;
}

AndroidRef LeaderboardShowProxy(const PendingCallbacks<LeaderboardClient::LeaderboardShowCallbacks>& pending)
{
    AndroidRef proxy = Platform::MakeProxy(InPlugin("IShowLeaderboardCallbacks"));
    proxy->Define("onLeaderboardShown", [pending] {
        Debug::Log("LeaderboardClient: onLeaderboardShown called");
        InvokeOnMainThread(pending.Take().LeaderboardShown);
    });
    // For example, a refusal with a reason goes from here to LeaderboardNotShown on the main
    // thread, where AndroidLeaderboardController logs it and tells its caller.
    proxy->Define("onLeaderboardNotShown", [pending](const std::string& reason) {
        Debug::Log("LeaderboardClient: onLeaderboardNotShown called with reason: " + reason);
        InvokeOnMainThread(pending.Take().LeaderboardNotShown, reason);
    });
    return proxy;
}

// Serves both the id and the display name. Which of them the text holds depends on the request
// that the proxy was passed to.
AndroidRef GetPlayerDataProxy(const PendingCallbacks<LeaderboardClient::GetPlayerDataCallbacks>& pending)
{
    AndroidRef proxy = Platform::MakeProxy(InPlugin("IGetPlayerDataCallbacks"));
    proxy->Define("onGetPlayerDataSuccess", [pending](const std::string& text) {
        Debug::Log("LeaderboardClient: onGetPlayerIdSuccess called with id: " + text);
        InvokeOnMainThread(pending.Take().GetPlayerDataSuccess, text);
    });
    proxy->Define("onGetPlayerDataFailure", [pending](const std::string& reason) {
        Debug::Log("LeaderboardClient: onGetPlayerIdFailure called with reason: " + reason);
        InvokeOnMainThread(pending.Take().GetPlayerDataFailure, reason);
    });
    return proxy;
}

// Runs the callbacks directly, without the switch to the main thread that the other proxies make.
// The caller has to make it, as AndroidLeaderboardController::Setup does.
AndroidRef AvailabilityProxy(const PendingCallbacks<GooglePlayServicesHelper::Callbacks>& pending)
{
    AndroidRef proxy = Platform::MakeProxy(InPlugin("IGpsAvailabilityCallbacks"));
    proxy->Define("onGpsAvailabilitySuccess", [pending] {
        Debug::Log("GooglePlayServicesHelper: onSuccess called");
        Engine::InvokeIfSet(pending.Take().OnSuccess);
    });
    proxy->Define("onGpsAvailabilityFailure", [pending](const std::string& reason) {
        Debug::Log("GooglePlayServicesHelper: onFailure called with reason: " + reason);
        Engine::InvokeIfSet(pending.Take().OnFailure, reason);
    });
    return proxy;
}

} // namespace

void LeaderboardClient::SignIn(SignInCallbacks callbacks)
{
    _signIn.Store(std::move(callbacks));
    ClientClass().Call("signIn", SignInProxy(_signIn));
}

void LeaderboardClient::SubmitScore(const std::string& leaderboardId, std::int64_t score)
{
    // No proxy goes along, so nothing reports whether the score was accepted.
    ClientClass().Call("submitScore", leaderboardId, score);
}

void LeaderboardClient::ShowLeaderboard(const std::string& leaderboardId, LeaderboardTimespan timeSpan,
                                        LeaderboardCollection collection, LeaderboardShowCallbacks callbacks)
{
    _show.Store(std::move(callbacks));
    ClientClass().Call("showLeaderboard", leaderboardId, timeSpan, collection, LeaderboardShowProxy(_show));
}

// The id and the display name keep their callbacks in separate members, so asking for one while
// the other is pending does not store over its callbacks.
void LeaderboardClient::GetPlayerId(GetPlayerDataCallbacks callbacks)
{
    _playerId.Store(std::move(callbacks));
    ClientClass().Call("getPlayerId", GetPlayerDataProxy(_playerId));
}

void LeaderboardClient::GetPlayerDisplayName(GetPlayerDataCallbacks callbacks)
{
    _displayName.Store(std::move(callbacks));
    ClientClass().Call("getPlayerDisplayName", GetPlayerDataProxy(_displayName));
}

bool GooglePlayServicesHelper::AreGooglePlayServicesAvailable()
{
    // The one call here that uses a direct result from Java; the others answer through a proxy or
    // not at all.
    return HelperClass().Call<bool>("areGooglePlayServicesAvailable");
}

void GooglePlayServicesHelper::FixGooglePlayServicesAvailability(Callbacks callbacks)
{
    _fix.Store(std::move(callbacks));
    HelperClass().Call("fixGooglePlayServicesAvailability", AvailabilityProxy(_fix));
}

} // namespace Tessel
