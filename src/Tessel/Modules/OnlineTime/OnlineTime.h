#pragma once

#include "Tessel/Modules/OnlineTime/OnlineTimeService.h"
#include "Tessel/patterns/Singletons.h"
#include "Tessel/time/IOnlineTime.h"

namespace Tessel
{

/// Reads the time from the web at the start and at every gain of focus, and in between advances it by the device's
/// own clock.
class OnlineTime final : public PersistentSingletonComponent<OnlineTime>, public IOnlineTime
{
public:
    Engine::DateTime NowUtc() const override { return _originTime + (Engine::UtcNow() - _localTime); }
    bool IsAvailable() const override { return _isAvailable; }
    std::vector<std::shared_ptr<OnlineTimeService>> Services() const override { return _services; }
    void FetchTime() override;

protected:
    void Start() override;
    void OnApplicationFocus(bool focused) override;

private:
    Engine::Routine FetchUntilSuccessAsync();
    Engine::Routine FetchFromServiceAsync(std::shared_ptr<OnlineTimeService> service);

    std::vector<std::shared_ptr<OnlineTimeService>> _services;
    /// A service's time, and the device's at the same moment.
    Engine::DateTime _originTime;
    Engine::DateTime _localTime;
    bool _isAvailable = false;

    bool _isFetching = false;
    std::size_t _fetchedCount = 0;
    /// The first service to succeed in a pass sets the clock.
    bool _fetchUpdateOpen = false;
};

} // namespace Tessel
