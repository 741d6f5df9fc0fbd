#pragma once

#include "Tessel/Modules/Analytics/Configuration.h"
#include "Tessel/Modules/Analytics/providers/IProvider.h"

#include <memory>

namespace Tessel::AnalyticsSystem
{

/// Hands each event that is not muted to every provider. One provider's failure never reaches the others.
class Manager final : public Engine::Object, public IModuleStatus
{
public:
    using Providers = std::vector<std::shared_ptr<IProvider>>;

    /// Also initializes the providers.
    Manager(std::string userId, AnalyticsConfig config, std::unique_ptr<const Configuration> configuration,
            const Providers& providers);

    void SendEvent(const std::string& group, const std::string& eventId, const Parameters& parameters = {});
    /// Properties are never muted.
    void SetUserProperty(const std::string& propertyId, const std::string& value);

    ModuleStatus GetStatus() const override;
    /// Every provider's initialization has ended, well or badly.
    bool Inited() const { return _inited; }
    const std::vector<const IProvider*>& NotInitializedProviders() const { return _notInitializedProviders; }
    const Providers& GetProviders() const { return _providers; }
    const AnalyticsConfig& GetConfig() const { return _config; }

    const std::string& UserId() const { return _userId; }
    /// The providers keep the id that they were given.
    void ChangeUserId(std::string userId) { _userId = std::move(userId); }

    static void Log(const std::string& text);

private:
    void RegisterProvider(const std::shared_ptr<IProvider>& provider);
    Engine::Routine InitializeProviders();
    void ForEachProvider(const char* failure, const std::function<void(IProvider&)>& call);

    std::string _userId;
    AnalyticsConfig _config;
    std::unique_ptr<const Configuration> _configuration;
    Providers _providers;
    std::vector<const IProvider*> _notInitializedProviders;
    bool _inited = false;
};

} // namespace Tessel::AnalyticsSystem
