/*
 * Joins the two halves of an ad's revenue, the amount and the adapter name, and reports them
 * together. Each TrySendEvent overload stores its half and calls SendIfComplete, which does
 * nothing until both are there. It then sends one event to the LTV sender and one to the event
 * manager.
 */
#include "Tessel/Modules/Advertisement/units/PaidEventHandlers.h"

#include "Tessel/Modules/Advertisement/revenue/PaidEventsSender.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/events/EventManager.h"

namespace Tessel
{
namespace
{

std::pair<ZtAdType, const char*> ZtAdTypeMap(AdvertisementType type)
{
    switch (type)
    {
    case AdvertisementType::Banner: return {ZtAdType::Banner, "banner"};
    case AdvertisementType::MediumRect: return {ZtAdType::MediumRect, "medium_rect"};
    case AdvertisementType::Interstitial: return {ZtAdType::Interstitial, "interstitial"};
    // Both Rewarded and FastRewarded land here, as does any other type without a case of its own.
    default: return {ZtAdType::RewardedVideo, "rewarded_video"};
    }
}

} // namespace

void APaidEventHandler::TrySendEvent(std::int64_t microDollars, const std::string& currency)
{
    // A zero amount returns before anything is stored, so an adapter name already held stays and
    // pairs with the next non-zero amount.
    if (microDollars == 0)
        return Debug::LogWarningFormat("[LTV] Skipped aggregating a paid event for 0 micro$ from {0} ({1}).",
                                       AdUnitId(), Engine::EnumName(_sender.AdType()));
    _heldEvent.emplace(microDollars, currency);
    SendIfComplete();
}

void APaidEventHandler::TrySendEvent(const std::string& adapterName)
{
    _adapterName = adapterName;
    SendIfComplete();
}

void APaidEventHandler::SendIfComplete()
{
    if (!_heldEvent || !_adapterName)
        return;

    // Taking a half also empties its slot, so neither is reported twice: once 500 and "A" have
    // gone out, another 500 waits for a new name.
    const auto [micros, currency] = *std::exchange(_heldEvent, std::nullopt);
    const std::string adapter = *std::exchange(_adapterName, std::nullopt);
    const auto [kind, typeName] = ZtAdTypeMap(_sender.AdType());
    _paidEventsSender.SendLtvEvent(micros, currency, typeName, AdUnitId(), adapter, _impressionCounter());
    EventManager::Instance().EmitAdPaidEvent(kind, micros, currency, adapter);
}

} // namespace Tessel
