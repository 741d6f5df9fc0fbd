#pragma once

#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"

#include <string>

namespace Tessel
{

/// One source of the time on the web.
class OnlineTimeService
{
public:
    static constexpr std::chrono::seconds RequestTimeout{15};

    virtual ~OnlineTimeService() = default;

    /// Empty when the service is not configured.
    virtual std::string Url() const = 0;
    Engine::Routine DownloadAsync();

    /// As of the last successful download.
    Engine::DateTime NowUtc() const { return _nowUtc; }
    /// Whether the last download succeeded.
    bool IsAvailable() const { return _isAvailable; }
    /// What was wrong with the last answer.
    const std::string& RetrievingError() const { return _retrievingError; }
    bool HadRetrievingError() const { return !_retrievingError.empty(); }

protected:
    /// Throws when the body does not hold the time.
    virtual Engine::DateTime ParseResponse(const std::string& body) const = 0;

private:
    Engine::DateTime _nowUtc = Engine::MinDate;
    bool _isAvailable = false;
    std::string _retrievingError;
};

class PublicUtcTimeService final : public OnlineTimeService
{
public:
    std::string Url() const override;

protected:
    Engine::DateTime ParseResponse(const std::string& body) const override;
};

} // namespace Tessel
