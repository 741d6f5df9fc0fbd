/*
 * Asks the time services in passes until one has given the time. FetchTime starts the loop unless
 * one is running, the loop starts a routine per service, and a shared counter tells it when they
 * have finished.
 */
#include "Tessel/Modules/OnlineTime/OnlineTime.h"

namespace Tessel
{

void OnlineTime::FetchTime()
{
    if (!_services.empty() && !_isFetching)
        Engine::StartRoutine(*this, FetchUntilSuccessAsync());
}

void OnlineTime::Start()
{
    _services = {std::make_shared<PublicUtcTimeService>()};
    FetchTime();
}

void OnlineTime::OnApplicationFocus(bool focused)
{
    if (focused)
        FetchTime();
}

Engine::Routine OnlineTime::FetchUntilSuccessAsync()
{
    _isFetching = true;
    while (true)
    {
        _fetchedCount = 0;
        _fetchUpdateOpen = true;
        for (const auto& service : _services)
            Engine::StartRoutine(*this, FetchFromServiceAsync(service));
        co_await Engine::Until([this] { return _fetchedCount >= _services.size(); });

        // Not reset anywhere here, so once a time is known a later fetch ends after one pass, even
        // a failed one, and the earlier clock stays.
        if (_isAvailable)
            break;
        co_await Engine::NextFrame();
    }
    _isFetching = false;
}

Engine::Routine OnlineTime::FetchFromServiceAsync(std::shared_ptr<OnlineTimeService> service)
{
    if (Engine::IsOnline() && !service->Url().empty())
    {
        co_await service->DownloadAsync();
        if (service->IsAvailable() && std::exchange(_fetchUpdateOpen, false))
        {
            _isAvailable = true;
            _originTime = service->NowUtc();
            _localTime = Engine::UtcNow();
        }
    }
    // Counted on failure and when offline too, or the loop would wait forever.
    ++_fetchedCount;
}

} // namespace Tessel
