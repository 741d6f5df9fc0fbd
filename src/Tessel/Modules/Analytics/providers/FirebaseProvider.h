#pragma once

#include "Tessel/Modules/Analytics/providers/IProvider.h"

namespace Tessel::AnalyticsSystem
{

/// What exceeds Firebase's limits is logged and passed on all the same: the SDK has the last word.
class FirebaseProvider final : public IProvider
{
public:
    ModuleStatus GetStatus() const override { return _status; }
    void Initialize(const std::string& userId, const AnalyticsConfig& config) override;
    void SetUserProperty(const std::string& id, const std::string& value) override;
    /// Throws for a parameter without a value.
    void SendEvent(const std::string& group, const std::string& eventName, const Parameters& parameters) override;
    int EventsSentCount() const override { return _eventsSentCount; }

private:
    ModuleStatus _status = ModuleStatus::WaitingInitialization;
    AnalyticsConfig _config;
    int _eventsSentCount = 0;
};

} // namespace Tessel::AnalyticsSystem
