/*
 * Downloads the time from a web service and records either the time or the reason it could not be
 * had. DownloadAsync runs the steps, and the subclass supplies the address and reads the body.
 */
#include "Tessel/Modules/OnlineTime/OnlineTimeService.h"

#include "Tessel/config/TesselConfig.h"
#include "engine/io/Http.h"

namespace Tessel
{

Engine::Routine OnlineTimeService::DownloadAsync()
{
    _isAvailable = false;
    const Engine::HttpRequest request(Url(), RequestTimeout);
    co_await request;

    const Engine::HttpResponse& response = request.GetResponse();
    if (!response.IsSuccess())
    {
        // Without an answer the earlier error text stays as it was.
        if (response.WasAnswered())
            _retrievingError = response.reason.empty() ? std::to_string(response.status) : response.reason;
        co_return;
    }

    try
    {
        _retrievingError.clear();
        _nowUtc = ParseResponse(response.body);
        // Set last, so that a body that fails to parse leaves the service unavailable.
        _isAvailable = true;
    }
    catch (const std::exception& exception)
    {
        _retrievingError = Engine::Describe(exception);
    }
}

std::string PublicUtcTimeService::Url() const
{
    const TesselConfig* config = TesselConfig::Instance();
    if (!config || config->TimeServiceHost.empty())
        return {};
    return "https://" + config->TimeServiceHost + "/api/timezone/Etc/UTC";
}

Engine::DateTime PublicUtcTimeService::ParseResponse(const std::string& body) const
{
    return Engine::FromJson<Engine::DateTime>(Engine::ParseJson(body).at("datetime"));
}

} // namespace Tessel
