#pragma once

#include "Tessel/Modules/Advertisement/mediation/AdUnits.h"
#include "Tessel/Modules/Advertisement/units/AdTimer.h"
#include "Tessel/Modules/Advertisement/units/PaidEventHandlers.h"

#include <memory>

namespace Tessel
{

/// A unit that has a vendor's client behind it: what all of them report of their client, and how they let go of it.
class AClientUnit : public virtual IAdMediationUnit,
                    public APaidEventHandler::IPaidEventsSender,
                    protected Engine::Object
{
public:
    AdvertisementType AdType() const final { return _adType; }
    std::string AdUnitId() const final { return _client ? _client->AdUnitId() : ""; }
    std::string MediationAdapterClassName() const final
    {
        return _client ? _client->GetMediationAdapterClassName() : "";
    }

protected:
    /// `logName` begins each of its lines in the log.
    AClientUnit(std::string logName, AdvertisementType adType) : _logName(std::move(logName)), _adType(adType) {}

    /// Reports this client's revenue, impressions and clicks, even those that are still under way when it is replaced.
    /// Answers the owner for the subscriptions that should end with the client.
    const Engine::Object& AdoptClient(std::shared_ptr<IAdClient> client, APaidEventHandler& paidEventHandler);
    void DestroyClient();

    const std::string& LogName() const { return _logName; }
    void Log(std::string_view text) const;
    void RaiseAdLoaded(const std::string& adapter) const;

private:
    std::string _logName;
    AdvertisementType _adType;
    std::shared_ptr<IAdClient> _client;
    std::optional<Engine::Object> _clientWatch;
};

/// A unit that loads again by itself, and never gives up.
class ARetryingUnit : public AClientUnit, public AdTimersHandler::IAdTimesReporter
{
public:
    float RefreshTimeInSeconds() const final { return _refreshTime; }
    float TryAgainTimeInSeconds() const final { return _tryAgainTime; }
    const AdTimersHandler* GetTimersHandler() const final { return &Timers; }
    void DestroyAdUnit() override;

protected:
    ARetryingUnit(std::string name, std::string logName, AdvertisementType adType, float refreshTime,
                  float tryAgainTime);

    void HandleNoFill(const std::string& error);
    void StopRetrying();

private:
    float _refreshTime;
    float _tryAgainTime;

protected:
    AdTimersHandler Timers;
};

} // namespace Tessel
