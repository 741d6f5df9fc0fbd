/*
 * Shows rewarded ads and settles each showing as a reward or a cancellation. RewardedUnit shows
 * its own ad when one is loaded, and otherwise starts a FastRewardedUnit, which loads an ad and
 * shows it on arrival. In both, the client's events fill in a RewardedShow, whose flag decides the
 * outcome at the close. A fast unit ends by raising OnFinished, on which its owner tears down the
 * client and later frees the unit.
 */
#include "Tessel/Modules/Advertisement/units/RewardedUnit.h"

#include "Tessel/Modules/Analytics/Analytics.h"
#include "Tessel/device/Native.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/events/EventManager.h"

namespace Tessel
{

using Engine::InvokeIfSet;

// The close callback runs first, then either the reward or the cancel callback, and last the
// matching global event.
void RewardedShow::Settle(const std::string& logName, bool isFast) const
{
    InvokeIfSet(Callbacks.OnAdClosed, isFast);
    Debug::Log(logName + (MustReward ? ": REWARD USER" : ": USER CANCELLED. Do NOT Reward User"));
    InvokeIfSet(MustReward ? Callbacks.OnRewardUser : Callbacks.OnAdCanceled);
    MustReward ? EventManager::Instance().EmitRewardUser() : EventManager::Instance().EmitRewardCancelled();
}

FastRewardedUnit::FastRewardedUnit(FullscreenClientCreator clientCreator, APaidEventHandler& paidEventHandler,
                                   Engine::Action defaultOnShowAction, Engine::Action defaultOnCloseAction)
    : AClientUnit("FastRewardedUnit", AdvertisementType::FastRewarded), _clientCreator(std::move(clientCreator)),
      _paidEventHandler(paidEventHandler), _defaultOnShowAction(std::move(defaultOnShowAction)),
      _defaultOnCloseAction(std::move(defaultOnCloseAction))
{
    Log(": CREATED");
}

// True means only that the request was taken: a missing network or a failed load is told through
// OnFastAdFailed.
bool FastRewardedUnit::Show(RewardedAdCallbacks callbacks)
{
    _show = {std::move(callbacks)};
    _hasExpired || !IsLoaded() ? Load() : ShowClient();
    return true;
}

void FastRewardedUnit::DestroyAdUnit()
{
    // Stopped first, so that no timeout is reported for a unit already torn down.
    _timeoutTimer.Stop();
    DestroyClient();
    _client.reset();
}

void FastRewardedUnit::Load()
{
    // No client is made without a network, yet OnFinished is still raised so that the owner can
    // let the unit go.
    if (!Native::IsNetworkAvailable())
    {
        Fail(FastRewardedFailureCause::NoInternet, "");
        return OnFinished.Raise();
    }

    InvokeIfSet(_show.Callbacks.OnFastAdRequested);
    DestroyClient();
    _client = _clientCreator();
    const Engine::Object& watch = AdoptClient(_client, _paidEventHandler);
    // The handlers are in place before LoadAd, so a client that answers from inside that call is
    // still heard.
    _client->OnAdLoaded.Subscribe(watch, [this] { HandleOnAdLoaded(); });
    _client->OnAdFailedToLoad.Subscribe(watch, [this](const std::string& error) { HandleOnAdFailedToLoad(error); });
    _client->OnAdOpening.Subscribe(watch, [this] { HandleOnAdOpening(); });
    _client->OnUserEarnedReward.Subscribe(watch, [this] { _show.MustReward = true; });
    _client->OnAdClosed.Subscribe(watch, [this] { HandleOnAdClosed(); });

    // The flag and the timer also come before LoadAd: HandleOnAdLoaded takes the result of
    // stopping the timer as proof that this is the first report.
    _timedOut = false;
    _timeoutTimer.Start();
    _client->LoadAd();
}

void FastRewardedUnit::ShowClient()
{
    Log(": SHOW");
    // Cleared for each showing, so only a reward earned during this one counts.
    _show.MustReward = false;
    _client->Show();
}

// The given cause holds only while there is a network: a Timeout reported offline reaches the
// caller as NoInternet.
void FastRewardedUnit::Fail(FastRewardedFailureCause causeWhileOnline, const std::string& error) const
{
    InvokeIfSet(_show.Callbacks.OnFastAdFailed,
                Native::IsNetworkAvailable() ? causeWhileOnline : FastRewardedFailureCause::NoInternet, error);
}

// Reports the failure but does not finish the unit. That waits for the client's own answer, be it
// a late ad or a load error.
void FastRewardedUnit::HandleTimeout()
{
    _timedOut = true;
    Fail(FastRewardedFailureCause::Timeout, "");
}

void FastRewardedUnit::HandleOnAdLoaded()
{
    const std::string adapter = MediationAdapterClassName();
    Log(": RECEIVED from (" + adapter + ")");
    const bool isFirstReport = _timeoutTimer.Stop();
    // The caller has already been told of the timeout, so a late ad is not shown and merely
    // finishes the unit. A repeated report, which finds the timer stopped, is ignored below.
    if (_timedOut)
        return OnFinished.Raise();
    if (!isFirstReport)
        return;

    EventManager::Instance().EmitRewardedVideoReady();
    // Handed over before the show, so the name is already held if the amount arrives during it.
    _paidEventHandler.TrySendEvent(adapter);
    ShowClient();
    RaiseAdLoaded(adapter);
}

void FastRewardedUnit::HandleOnAdFailedToLoad(const std::string& error)
{
    Log(": NO FILL (" + error + ")");
    Fail(FastRewardedFailureCause::Other, error);
    _timeoutTimer.Stop();
    OnFinished.Raise();
}

void FastRewardedUnit::HandleOnAdOpening()
{
    InvokeIfSet(_defaultOnShowAction);
    InvokeIfSet(_show.Callbacks.OnAdShown, true);
    Analytics::SendAdAnalytics(AdType(), AdvertisementEvent::Show);
    EventManager::Instance().EmitImpressionFastRewardedVideo();
}

void FastRewardedUnit::HandleOnAdClosed()
{
    // Set before the callbacks, so a Show called from one of them loads a new ad instead of
    // reusing this one.
    _hasExpired = true;
    InvokeIfSet(_defaultOnCloseAction);
    // The field is emptied before the callbacks run, so one that starts another show does not have
    // its own callbacks wiped afterwards.
    std::exchange(_show, {}).Settle(LogName(), true);
    Analytics::SendAdAnalytics(AdType(), AdvertisementEvent::Close);
    OnFinished.Raise();
}

std::shared_ptr<RewardedUnit> RewardedUnit::Create(const CtorData& data)
{
    auto unit = std::make_shared<RewardedUnit>(data);
    // Called once the object is complete, because virtual calls made from a base constructor would
    // not reach this class's overrides.
    unit->Begin();
    return unit;
}

RewardedUnit::RewardedUnit(const CtorData& data)
    : AFullscreenUnit("RewardedUnit", "RewardedUnit", AdvertisementType::Rewarded, data,
                      [] { return EventManager::Instance().AllRewardedVideoImpressions(); }),
      _fastClientCreator(data.FastClientCreator)
{
}

// False only when no ad is loaded and there is no fast client creator; none of the callbacks runs
// then.
bool RewardedUnit::Show(RewardedAdCallbacks callbacks)
{
    if (!IsLoaded())
        return ShowFastRewarded(std::move(callbacks));
    _show = {std::move(callbacks)};
    ShowClient();
    return true;
}

bool RewardedUnit::ShowFastRewarded(RewardedAdCallbacks callbacks)
{
    if (!_fastClientCreator)
        return false;

    // The pointer stays good while the vector grows, since growth moves the unique_ptrs and not
    // the units.
    FastRewardedUnit* unit =
        _fastUnits
            .emplace_back(std::make_unique<FastRewardedUnit>(_fastClientCreator, PaidEventHandler,
                                                             Data.DefaultOnShowAction, Data.DefaultOnCloseAction))
            .get();
    unit->Mediator = Mediator;
    // It says so from inside one of its own handlers, so its memory goes a frame later.
    unit->OnFinished.Subscribe(*this, [this, unit] {
        unit->DestroyAdUnit();
        Engine::After(*this, {}, [this, unit] { Discard(unit); });
    });
    // Without a network OnFinished is raised inside this very call, so the subscription must come
    // first, and the deferred Discard keeps the unit alive until Show returns.
    return unit->Show(std::move(callbacks));
}

void RewardedUnit::DestroyAdUnit()
{
    AFullscreenUnit::DestroyAdUnit();
    for (const auto& unit : _fastUnits)
        unit->DestroyAdUnit();
}

void RewardedUnit::HandleOnAdLoaded(const std::string& adapter)
{
    Log(": RECEIVED from (" + adapter + ")");
    EventManager::Instance().EmitRewardedVideoReady();
}

void RewardedUnit::HandleOnAdOpening()
{
    InvokeIfSet(_show.Callbacks.OnAdShown, false);
    Analytics::SendAdAnalytics(AdType(), AdvertisementEvent::Show);
    EventManager::Instance().EmitImpressionRewardedVideo();
}

void RewardedUnit::HandleOnAdClosed()
{
    // Emptied before settling for the same reason as in the fast unit; the next ad is requested
    // only after the callbacks have run.
    std::exchange(_show, {}).Settle(LogName(), false);
    RequestAd();
    Analytics::SendAdAnalytics(AdType(), AdvertisementEvent::Close);
}

void RewardedUnit::Discard(const FastRewardedUnit* unit)
{
    std::erase_if(_fastUnits, [unit](const auto& held) { return held.get() == unit; });
}

} // namespace Tessel
