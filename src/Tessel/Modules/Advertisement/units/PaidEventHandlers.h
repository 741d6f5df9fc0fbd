/*
 * Pairs an ad's amount with the adapter that filled it, whichever comes first. The base class does
 * the pairing, and the derived classes supply only the ad unit id, one from a fixed string and the
 * other from a resolver. The base keeps references to the revenue sender and to the source of the
 * ad type, so both must outlive the handler.
 */
#pragma once

#include "Tessel/events/AdTypes.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Tessel
{

class PaidEventsSender;

/// A revenue report needs the value and the network that filled the ad, which arrive apart and in either order. This
/// holds the latest of each until it has both.
class APaidEventHandler : public Engine::Object
{
public:
    // The handler asks for the ad type through this each time it reports, and keeps no copy of it.
    class IPaidEventsSender
    {
    public:
        virtual ~IPaidEventsSender() = default;
        virtual AdvertisementType AdType() const = 0;
    };

    APaidEventHandler(PaidEventsSender& paidEventsSender, const IPaidEventsSender& sender,
                      std::function<int()> impressionCounterFunc)
        : _paidEventsSender(paidEventsSender), _sender(sender), _impressionCounter(std::move(impressionCounterFunc))
    {
    }

    void TrySendEvent(std::int64_t microDollars, const std::string& currency);
    // A second name replaces one still waiting: after "A" and then "B", the next amount is
    // reported for "B".
    void TrySendEvent(const std::string& adapterName);

protected:
    // Read when a report goes out or a zero amount is skipped, not when a half is stored.
    virtual std::string AdUnitId() const = 0;

private:
    void SendIfComplete();

    PaidEventsSender& _paidEventsSender;
    const IPaidEventsSender& _sender;
    // Called once for each report without a check, so it must not be empty: an empty std::function
    // throws when called.
    std::function<int()> _impressionCounter;
    std::optional<std::pair<std::int64_t, std::string>> _heldEvent;
    std::optional<std::string> _adapterName;
};

class BannerAdPaidEventHandler final : public APaidEventHandler
{
public:
    BannerAdPaidEventHandler(PaidEventsSender& paidEventsSender, const IPaidEventsSender& sender, std::string adUnitId,
                             std::function<int()> impressionCounterFunc)
        : APaidEventHandler(paidEventsSender, sender, std::move(impressionCounterFunc)), _adUnitId(std::move(adUnitId))
    {
    }

protected:
    std::string AdUnitId() const override { return _adUnitId; }

private:
    std::string _adUnitId;
};

/// A full-screen unit changes its client, so the id is asked for each time.
class FullscreenAdPaidEventHandler final : public APaidEventHandler
{
public:
    FullscreenAdPaidEventHandler(PaidEventsSender& paidEventsSender, const IPaidEventsSender& sender,
                                 std::function<std::string()> adUnitIdResolver,
                                 std::function<int()> impressionCounterFunc)
        : APaidEventHandler(paidEventsSender, sender, std::move(impressionCounterFunc)),
          _adUnitIdResolver(std::move(adUnitIdResolver))
    {
    }

protected:
    // Without a resolver the id is an empty string, because calling an empty std::function would
    // throw.
    std::string AdUnitId() const override { return _adUnitIdResolver ? _adUnitIdResolver() : ""; }

private:
    std::function<std::string()> _adUnitIdResolver;
};

} // namespace Tessel
