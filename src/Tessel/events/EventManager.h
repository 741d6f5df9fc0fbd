/*
 * Lets services announce game, ad and attribution events to subscribers they do not know. An Emit
 * method raises its event at once, on the caller's thread; those for ad display, reward and click
 * events first add to a counter, from which the impression totals are computed. Modules see only
 * the few events of IEventManager, while the singleton offers the rest. Requests to interrupt the
 * player are passed on to a private queue, which gets its chance when EmitOnCanDistractUser is
 * called.
 */
#pragma once

#include "Tessel/events/AdTypes.h"
#include "Tessel/events/UserDistractionsHandler.h"
#include "Tessel/patterns/Singletons.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <string>

namespace Tessel
{

// Only named here, as the data is passed on by reference. Code that reads its fields needs the
// full definition.
struct AppsFlyerConversionData;

/// The part of the event hub that modules are handed.
class IEventManager
{
public:
    virtual ~IEventManager() = default;

    // The events are public members, so a module that holds only the interface can subscribe
    // directly.
    Engine::Event<> GameRoundFinished;
    /// Only for the first round of a new game.
    Engine::Event<> GameRoundStarted;
    Engine::Event<> GameEnded;
    Engine::Event<AppsFlyerConversionData> OnConversionDataReceived;

    // The one announcement that a module can make through a method of the interface. The other
    // Emit methods need the EventManager itself.
    void EmitGameRoundFinished() { GameRoundFinished.Raise(); }
};

/// The hub through which services that do not know each other announce things, and the owner of the queue of
/// interruptions. An exception from a handler reaches whoever emitted the event.
class EventManager final : public IEventManager, public Singleton<EventManager>
{
public:
    /// How often each ad event has been raised in this run. A handler already sees the raise that called it.
    struct Counters
    {
        // Each counter belongs to the event of the same name with "On" before it. A new pair needs
        // a counter, an event and an Emit method that joins the two.
        int ShowFullScreenBanner = 0;
        int CloseFullScreenBanner = 0;
        int RewardedVideoReady = 0;
        int RewardUser = 0;
        int RewardCancelled = 0;
        int DesiredImpressionInterstitial = 0;
        int DesiredImpressionRewardedVideo = 0;
        int ImpressionInterstitial = 0;
        int ImpressionRewardedVideo = 0;
        int ImpressionFastRewardedVideo = 0;
        int ImpressionBanner = 0;
        int ImpressionMrec = 0;
        int ClickInterstitial = 0;
        int ClickBanner = 0;
        int ClickMrec = 0;
    };

    // This event and the next are raised by the methods for interstitials, EmitShowInterstitial
    // and EmitCloseInterstitial.
    Engine::Event<> OnShowFullScreenBanner;
    Engine::Event<> OnCloseFullScreenBanner;
    Engine::Event<> OnRewardedVideoReady;
    Engine::Event<> OnRewardUser;
    Engine::Event<> OnRewardCancelled;
    Engine::Event<> OnDesiredImpressionInterstitial;
    Engine::Event<> OnDesiredImpressionRewardedVideo;
    Engine::Event<> OnImpressionInterstitial;
    Engine::Event<> OnImpressionRewardedVideo;
    Engine::Event<> OnImpressionFastRewardedVideo;
    Engine::Event<> OnImpressionBanner;
    Engine::Event<> OnImpressionMrec;
    Engine::Event<> OnClickInterstitial;
    Engine::Event<> OnClickBanner;
    Engine::Event<> OnClickMrec;
    /// The kind of ad, its value in micros, the currency and the adapter's name.
    Engine::Event<ZtAdType, std::int64_t, std::string, std::string> OnAdPaidEvent;
    Engine::Event<> OnAudioSettingsReset;
    /// The network and the campaign.
    Engine::Event<std::string, std::string> OnAttributionEventSent;

    // clang-format off
    void EmitShowInterstitial()               { Emit(_counters.ShowFullScreenBanner, OnShowFullScreenBanner); }
    void EmitCloseInterstitial()              { Emit(_counters.CloseFullScreenBanner, OnCloseFullScreenBanner); }
    void EmitRewardedVideoReady()             { Emit(_counters.RewardedVideoReady, OnRewardedVideoReady); }
    void EmitRewardUser()                     { Emit(_counters.RewardUser, OnRewardUser); }
    void EmitRewardCancelled()                { Emit(_counters.RewardCancelled, OnRewardCancelled); }
    // Desired impressions have counters of their own and do not enter SumOfAdsImpressions.
    void EmitDesiredImpressionInterstitial()  { Emit(_counters.DesiredImpressionInterstitial, OnDesiredImpressionInterstitial); }
    void EmitDesiredImpressionRewardedVideo() { Emit(_counters.DesiredImpressionRewardedVideo, OnDesiredImpressionRewardedVideo); }
    void EmitImpressionInterstitial()         { Emit(_counters.ImpressionInterstitial, OnImpressionInterstitial); }
    void EmitImpressionRewardedVideo()        { Emit(_counters.ImpressionRewardedVideo, OnImpressionRewardedVideo); }
    // Does not raise the ordinary rewarded event. One impression must go through only one of the
    // two methods, or AllRewardedVideoImpressions counts it twice.
    void EmitImpressionFastRewardedVideo()    { Emit(_counters.ImpressionFastRewardedVideo, OnImpressionFastRewardedVideo); }
    void EmitImpressionBanner()               { Emit(_counters.ImpressionBanner, OnImpressionBanner); }
    void EmitImpressionMrec()                 { Emit(_counters.ImpressionMrec, OnImpressionMrec); }
    void EmitClickInterstitial()              { Emit(_counters.ClickInterstitial, OnClickInterstitial); }
    void EmitClickBanner()                    { Emit(_counters.ClickBanner, OnClickBanner); }
    void EmitClickMrec()                      { Emit(_counters.ClickMrec, OnClickMrec); }
    // clang-format on

    void EmitAdPaidEvent(ZtAdType adType, std::int64_t value, const std::string& currency,
                         const std::string& adapterName)
    {
        // A value of 1250000 means 1.25 of the currency. No counter changes here, so the
        // impression itself has to be emitted separately.
        OnAdPaidEvent.Raise(adType, value, currency, adapterName);
    }

    void EmitAttributionEventSent(const std::string& network, const std::string& campaign)
    {
        OnAttributionEventSent.Raise(network, campaign);
    }

    // The event is declared in IEventManager, so modules can hear it, but raising it by method is
    // left to holders of the EventManager.
    void EmitOnConversionDataReceived(const AppsFlyerConversionData& data) { OnConversionDataReceived.Raise(data); }
    void EmitGameRoundStarted() { GameRoundStarted.Raise(); }
    void EmitGameEnded() { GameEnded.Raise(); }
    void EmitAudioSettingsReset() { OnAudioSettingsReset.Raise(); }

    // Refers to the live counters, so later raises show through it. Copy the struct to compare two
    // moments.
    const Counters& GetCounters() const { return _counters; }

    int AllRewardedVideoImpressions() const
    {
        // With 3 ordinary and 2 fast rewarded impressions this gives 5.
        return _counters.ImpressionRewardedVideo + _counters.ImpressionFastRewardedVideo;
    }

    int SumOfAdsImpressions() const
    {
        // With 4 banner, 2 interstitial, 1 medium rectangle and 5 rewarded impressions the sum is
        // 12. A new kind of ad has to be added here by hand.
        return _counters.ImpressionBanner + _counters.ImpressionInterstitial + _counters.ImpressionMrec +
               AllRewardedVideoImpressions();
    }

    /// The player may be interrupted now: gives the queue one chance.
    void EmitOnCanDistractUser() { _distractionsHandler.DistractUser(); }
    void DequeueDistraction(const DistractionAction& action) { _distractionsHandler.DequeueDistraction(action); }

    void EnqueueDistraction(DistractionAction action, std::uint32_t priority)
    {
        // The action is moved on, so the queue gets it without another copy being made here.
        _distractionsHandler.EnqueueDistraction(std::move(action), priority);
    }

private:
    // Takes the counter and the event separately, and nothing checks that they belong together;
    // each caller must pass a matching pair.
    static void Emit(int& counter, const Engine::Event<>& event)
    {
        // Counted before the raise: on the first EmitRewardUser a handler reads 1, not 0. The
        // count also stands when a handler throws, as the exception leaves through the next line.
        ++counter;
        event.Raise();
    }

    Counters _counters;
    UserDistractionsHandler _distractionsHandler;

    // Describes the private queue to Boost's reflection under its member name, so renaming the
    // member also changes the name that such code finds.
    BOOST_DESCRIBE_CLASS(EventManager, (), (), (), (_distractionsHandler))
};

} // namespace Tessel
