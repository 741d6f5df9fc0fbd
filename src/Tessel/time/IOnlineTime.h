#pragma once

#include "engine/time/DateTime.h"

#include <memory>
#include <vector>

namespace Tessel
{

class OnlineTimeService;

/// A clock that a wrong or changed device clock does not fool.
class IOnlineTime
{
public:
    virtual ~IOnlineTime() = default;

    /// The device's own time until IsAvailable.
    virtual Engine::DateTime NowUtc() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual std::vector<std::shared_ptr<OnlineTimeService>> Services() const = 0;
    virtual void FetchTime() = 0;
};

/// For tests: the device's clock, passed off as online time.
class FakeOnlineTime final : public IOnlineTime
{
public:
    bool Available = true;

    Engine::DateTime NowUtc() const override { return Engine::UtcNow(); }
    bool IsAvailable() const override { return Available; }
    std::vector<std::shared_ptr<OnlineTimeService>> Services() const override { return {}; }
    void FetchTime() override {}
};

} // namespace Tessel
