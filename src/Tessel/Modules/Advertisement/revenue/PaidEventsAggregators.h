// The revenue of many small impressions, summed and sent in batches. The sums outlast the run.
#pragma once

#include "Tessel/services/IRemoteConfig.h"
#include "engine/scene/SceneObject.h"

#include <boost/describe/class.hpp>
#include <nlohmann/ordered_map.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tessel
{

/// The remote section "ad_revenue_params". The thresholds are in dollars.
struct AdRevenueRemoteConfigData
{
    static constexpr const char* KeyName = "ad_revenue_params";

    double Threshold = 0.1;
    bool ShouldSendToFacebookAsIap = false;
    double FacebookThreshold = 0.4;
};
BOOST_DESCRIBE_STRUCT(AdRevenueRemoteConfigData, (), (Threshold, ShouldSendToFacebookAsIap, FacebookThreshold))

class IPaidEventsAggregatorController
{
public:
    virtual ~IPaidEventsAggregatorController() = default;
    virtual void AggregateEvent(std::int64_t valueMicros, const std::string& adType,
                                const std::string& mediationAdapterClassName) = 0;
};

class IPaidEventsAggregator : public IPaidEventsAggregatorController
{
public:
    virtual void UpdateThreshold(const AdRevenueRemoteConfigData& data) = 0;
    /// In micros; 0 until the first update.
    virtual std::int64_t Threshold() const = 0;
    virtual bool ShouldSendEvent() const = 0;
    /// Tells whether it sent. A sum of 0 is never sent.
    virtual bool EvaluateAndSendEvent(bool force) = 0;

    virtual std::string DescribeData() const = 0;
    /// In memory only.
    virtual void ClearData() = 0;
};

/// Adds up in a stored PaidData until the threshold is reached.
template <class PaidData>
class APaidEventsAggregator : public IPaidEventsAggregator
{
public:
    void AggregateEvent(std::int64_t valueMicros, const std::string& adType,
                        const std::string& mediationAdapterClassName) final;
    std::int64_t Threshold() const final { return _threshold; }
    bool ShouldSendEvent() const final { return _data.TotalMicros >= _threshold; }
    bool EvaluateAndSendEvent(bool force) final;
    std::string DescribeData() const final;
    void ClearData() final { _data = {}; }

protected:
    APaidEventsAggregator();
    void SetThreshold(double dollars);
    virtual void Send(const PaidData& data) const = 0;

private:
    PaidData _data;
    std::int64_t _threshold = 0;
};

struct FirebasePaidData
{
    static constexpr const char* PrefsKey = "ad_revenue_agg";

    std::int64_t TotalMicros = 0;
    nlohmann::ordered_map<std::string, std::int64_t> PerType;
    nlohmann::ordered_map<std::string, std::int64_t> PerNetwork;

    void Add(std::int64_t micros, const std::string& adType, const std::string& adapter);
};
BOOST_DESCRIBE_STRUCT(FirebasePaidData, (), (TotalMicros, PerType, PerNetwork))

struct FacebookPaidData
{
    static constexpr const char* PrefsKey = "fb_ad_revenue_agg";

    std::int64_t TotalMicros = 0;

    void Add(std::int64_t micros, const std::string& adType, const std::string& adapter);
};
BOOST_DESCRIBE_STRUCT(FacebookPaidData, (), (TotalMicros))

/// Also sends what it has when the app is about to end: at the quit on Android, at the pause on iOS.
class FirebasePaidEventsAggregator final : public Engine::Component, public APaidEventsAggregator<FirebasePaidData>
{
public:
    static constexpr const char* EventName = "ad_revenue_agg";
    static constexpr const char* TotalParameterKey = "valuemicros";

    static std::string EnsureClassNameOnly(const std::string& name);
    void UpdateThreshold(const AdRevenueRemoteConfigData& data) override { SetThreshold(data.Threshold); }

private:
    void Send(const FirebasePaidData& data) const override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

/// Reports the sum as a purchase.
class FacebookPaidEventsAggregator final : public APaidEventsAggregator<FacebookPaidData>
{
public:
    void UpdateThreshold(const AdRevenueRemoteConfigData& data) override { SetThreshold(data.FacebookThreshold); }

private:
    void Send(const FacebookPaidData& data) const override;
};

/// Feeds Firebase's aggregator, and Facebook's while the remote section allows it.
class PaidEventsAggregatorController final : public IPaidEventsAggregatorController, private Engine::Object
{
public:
    PaidEventsAggregatorController(Engine::SceneObject& parent, IRemoteConfig& remoteConfig);

    void AggregateEvent(std::int64_t valueMicros, const std::string& adType,
                        const std::string& mediationAdapterClassName) override;
    std::vector<IPaidEventsAggregator*> Aggregators() const;

private:
    Engine::Routine UpdateThresholdAsync(const IRemoteConfig& remoteConfig);

    Engine::Handle<FirebasePaidEventsAggregator> _firebase;
    std::unique_ptr<FacebookPaidEventsAggregator> _facebook;
};

} // namespace Tessel
