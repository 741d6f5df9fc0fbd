// Screens keep ads off themselves by holding bans, without knowing who else does. A kind of ad shows nothing while it
// has any.
#pragma once

#include "Tessel/events/AdTypes.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Tessel
{

/// A token. Its copies are the same ban; another one with the same reason is not.
class AdVisibilityBan
{
public:
    explicit AdVisibilityBan(std::string reason) : _reason(std::make_shared<const std::string>(std::move(reason))) {}

    const std::string& BanReason() const { return *_reason; }
    std::string ToString() const { return "Ban: " + *_reason; }
    bool operator==(const AdVisibilityBan&) const = default;

private:
    std::shared_ptr<const std::string> _reason;
};

class IAdCanBeBanned
{
public:
    virtual ~IAdCanBeBanned() = default;
    virtual ZtAdType AdType() const = 0;
};

namespace AdVisibilityBanManager
{

const AdVisibilityBan& MRecAdVisibilityBan();
const AdVisibilityBan& FullscreenAdVisibilityBan();
const AdVisibilityBan& SettingsAdVisibilityBan();
const AdVisibilityBan& AppLostFocusBan();

Engine::Event<ZtAdType, AdVisibilityBan>& OnVisibilityBanAdded();
Engine::Event<ZtAdType, AdVisibilityBan>& OnVisibilityBanRemoved();

/// Each tells whether it changed anything.
bool AddBan(ZtAdType adType, const AdVisibilityBan& ban);
bool RemoveBan(ZtAdType adType, const AdVisibilityBan& ban);
void RemoveAllBans(ZtAdType adType);

std::vector<AdVisibilityBan> BansOn(ZtAdType adType);
bool CanBeShown(ZtAdType adType);
bool CanBeShown(const IAdCanBeBanned& ad);
void LogBanReasonsForType(ZtAdType adType);

} // namespace AdVisibilityBanManager
} // namespace Tessel
