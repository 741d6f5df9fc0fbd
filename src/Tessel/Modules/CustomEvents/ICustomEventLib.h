// The seams of the custom-events engine.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

namespace Tessel
{

struct CustomEventsData;

/// The counters. They are stored by name.
BOOST_DEFINE_ENUM_CLASS(CustomEventTrigger, StartGame, EndGame, Interstitial, StartSession, DailySession, SecondsPlayed)

/// The three readings that come from advertising.
class ICustomEventLibDataProvider
{
public:
    virtual ~ICustomEventLibDataProvider() = default;

    virtual float InterstitialRatio() const = 0;
    virtual float AllAdsRatio() const = 0;
    /// Lifetime ad revenue in micros.
    virtual std::int64_t CumulativeLtv() const = 0;
};

/// The player's lifetime usage.
class ICustomEventLib : public ICustomEventLibDataProvider
{
public:
    virtual int NumDaysSinceInstallation() const = 0;
    /// The UTC days with a launch.
    virtual std::int64_t TotalDailySessions() const = 0;
    virtual std::int64_t TotalMinutesPlayed() const = 0;
    virtual std::int64_t NumSessionsPlayedSinceInstallation() const = 0;
    /// Counts games, because only a game's first round is announced.
    virtual std::int64_t TotalStartGame() const = 0;
    /// Counts rounds.
    virtual std::int64_t TotalEndGame() const = 0;
};

/// Delivers the name of a rule that has fired.
class ICustomEventLibFrameworks
{
public:
    virtual ~ICustomEventLibFrameworks() = default;

    virtual bool AreFrameworksReady() const = 0;
    virtual bool SendEvent(const std::string& name) = 0;
};

class ICustomEventLibDebug
{
public:
    virtual ~ICustomEventLibDebug() = default;

    virtual void IncreaseEventDebug(CustomEventTrigger trigger, std::int64_t amount, bool checkEvents) = 0;
};

/// What the migration from the former iOS edition writes to.
class ICustomEventLibIosMig
{
public:
    virtual ~ICustomEventLibIosMig() = default;

    void IncreaseEvent(CustomEventTrigger trigger, std::int64_t amount, bool checkEvents)
    {
        Increase(trigger, amount, checkEvents);
    }

    virtual CustomEventsData& GetData() = 0;
    virtual void Save() = 0;

private:
    virtual void Increase(CustomEventTrigger trigger, std::int64_t amount, bool checkEvents) = 0;
};

} // namespace Tessel
