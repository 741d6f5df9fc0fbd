/*
 * Keeps a list of bans for each kind of ad, and lets a kind be shown only while its list is empty.
 * AddBan and RemoveBan change the list first and then raise an event, and only if something
 * changed. The lists, both events and the shared ban tokens live in one State, reached through
 * Bans.
 */
#include "Tessel/Modules/Advertisement/wrappers/AdVisibilityBanManager.h"

#include "Tessel/diagnostics/Debug.h"
#include "engine/Runtime.h"

#include <map>

namespace Tessel::AdVisibilityBanManager
{
namespace
{

struct State
{
    std::map<ZtAdType, std::vector<AdVisibilityBan>> banMap;
    Engine::Event<ZtAdType, AdVisibilityBan> onAdded;
    Engine::Event<ZtAdType, AdVisibilityBan> onRemoved;

    // Equality compares the pointer to the reason, so these single tokens must be used for adding
    // and removing alike; one rebuilt from the same text would not match.
    AdVisibilityBan mrec{"MRec is shown."};
    AdVisibilityBan fullscreen{"Another fullscreen ad playing"};
    AdVisibilityBan settings{"App in settings."};
    AdVisibilityBan lostFocus{"Application has lost focus."};
};

State& Bans()
{
    return Engine::PerRun<State>();
}

} // namespace

// clang-format off
const AdVisibilityBan& MRecAdVisibilityBan()       { return Bans().mrec; }
const AdVisibilityBan& FullscreenAdVisibilityBan() { return Bans().fullscreen; }
const AdVisibilityBan& SettingsAdVisibilityBan()   { return Bans().settings; }
const AdVisibilityBan& AppLostFocusBan()           { return Bans().lostFocus; }

Engine::Event<ZtAdType, AdVisibilityBan>& OnVisibilityBanAdded()   { return Bans().onAdded; }
Engine::Event<ZtAdType, AdVisibilityBan>& OnVisibilityBanRemoved() { return Bans().onRemoved; }
// clang-format on

bool AddBan(ZtAdType adType, const AdVisibilityBan& ban)
{
    std::vector<AdVisibilityBan>& held = Bans().banMap[adType];
    // Bans are not counted: after two AddBan calls with the same token, one RemoveBan lifts it.
    if (std::ranges::find(held, ban) != held.end())
        return false;
    held.push_back(ban);
    OnVisibilityBanAdded().Raise(adType, ban);
    return true;
}

bool RemoveBan(ZtAdType adType, const AdVisibilityBan& ban)
{
    if (std::erase(Bans().banMap[adType], ban) == 0)
        return false;
    // Raised after the erase, because banner handlers ask CanBeShown again from inside the event.
    OnVisibilityBanRemoved().Raise(adType, ban);
    return true;
}

void RemoveAllBans(ZtAdType adType)
{
    // Walks the copy that BansOn returns, since RemoveBan erases from the live list. Each ban
    // raises its own event, so with two bans the kind is still banned during the first.
    for (const AdVisibilityBan& ban : BansOn(adType))
        RemoveBan(adType, ban);
}

std::vector<AdVisibilityBan> BansOn(ZtAdType adType)
{
    // Looking up a new kind adds an empty list, which means no bans.
    return Bans().banMap[adType];
}

bool CanBeShown(ZtAdType adType)
{
    return Bans().banMap[adType].empty();
}

bool CanBeShown(const IAdCanBeBanned& ad)
{
    return CanBeShown(ad.AdType());
}

void LogBanReasonsForType(ZtAdType adType)
{
    for (const AdVisibilityBan& ban : BansOn(adType))
        Debug::Log("[ZtAds] Not showing ad because : " + ban.BanReason());
}

} // namespace Tessel::AdVisibilityBanManager
