#pragma once

#include "Tessel/Modules/Analytics/providers/IProvider.h"
#include "Tessel/Modules/Facebook/FacebookManager.h"

namespace Tessel::AnalyticsSystem
{

/// Queues events with the Facebook manager. Facebook is told neither the user id nor any property.
class FacebookProvider final : public IProvider
{
public:
    explicit FacebookProvider(FacebookManager& facebook) : _facebook(&facebook) {}

    ModuleStatus GetStatus() const override { return _facebook->GetStatus(); }
    void Initialize(const std::string& userId, const AnalyticsConfig& config) override;
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SendEvent(const std::string& group, const std::string& eventName, const Parameters& parameters) override;
    int EventsSentCount() const override { return _eventsSentCount; }

private:
    Engine::Handle<FacebookManager> _facebook;
    AnalyticsConfig _config;
    int _eventsSentCount = 0;
};

} // namespace Tessel::AnalyticsSystem
