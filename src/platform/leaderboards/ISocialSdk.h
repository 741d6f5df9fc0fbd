#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Platform
{

/// The plain social service of a platform that has no leaderboards plug-in. It answers on the main thread.
class ISocialSdk
{
public:
    virtual ~ISocialSdk() = default;

    virtual bool IsAuthenticated() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::string UserName() const = 0;

    virtual void Authenticate(std::function<void(bool succeeded, const std::string& reason)> done) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId,
                             std::function<void(bool succeeded)> done) = 0;
    virtual void ShowLeaderboardUi() = 0;
};

} // namespace Platform
