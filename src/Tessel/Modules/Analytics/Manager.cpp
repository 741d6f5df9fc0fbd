/*
 * Passes events and user properties on to a set of analytics providers and follows their start-up.
 * The constructor registers the providers and starts a routine that initializes them, waits until
 * none is still initializing and notes those that failed. Calls to the providers go through one
 * loop that catches and logs their exceptions. Events are first checked against the muted groups,
 * and ids are put in lower case.
 */
#include "Tessel/Modules/Analytics/Manager.h"

#include "Tessel/diagnostics/Debug.h"
#include "engine/text/Text.h"

namespace Tessel::AnalyticsSystem
{
namespace
{

constexpr std::chrono::milliseconds PollPeriod{100};

// typeid on a reference to a polymorphic type gives the class of the object itself, so the log
// names the real provider.
std::string TypeName(const IProvider& provider)
{
    return Engine::ShortTypeName(typeid(provider));
}

// Ends on any status but Initializing, Error included, and has no time limit. The raw pointer
// relies on _providers, which owns the provider and never drops one.
Engine::Routine WaitFor(const IProvider* provider)
{
    Manager::Log("Wait for " + TypeName(*provider));
    co_await Engine::Until([provider] { return provider->GetStatus() != ModuleStatus::Initializing; }, PollPeriod);
    Manager::Log("Finish waiting for " + TypeName(*provider) + " Result " + Engine::EnumName(provider->GetStatus()));
}

} // namespace

Manager::Manager(std::string userId, AnalyticsConfig config, std::unique_ptr<const Configuration> configuration,
                 const Providers& providers)
    : _userId(std::move(userId)), _config(config), _configuration(std::move(configuration))
{
    // Providers are registered before the routine starts, because it walks _providers.
    Log("Start. UserId " + _userId);
    for (const auto& provider : providers)
        RegisterProvider(provider);
    Engine::StartRoutine(*this, InitializeProviders());
}

// The configuration is used unchecked, so the constructor must be given one. A muted event is not
// even logged.
void Manager::SendEvent(const std::string& group, const std::string& eventId, const Parameters& parameters)
{
    if (_configuration->IsGroupIgnored(group))
        return;

    const std::string id = Engine::ToLower(eventId);
    Log("Send Event " + id);
    ForEachProvider("Failed to send event to provider: ",
                    [&](IProvider& provider) { provider.SendEvent(group, id, parameters); });
}

void Manager::SetUserProperty(const std::string& propertyId, const std::string& value)
{
    Log("Set Property " + propertyId + ": " + value);
    const std::string id = Engine::ToLower(propertyId);
    ForEachProvider("Failed to set user property to provider: ",
                    [&](IProvider& provider) { provider.SetUserProperty(id, value); });
}

// Relies on the order of the ModuleStatus values. When all providers are past Initializing but the
// routine has yet to finish, the result is still WaitingInitialization.
ModuleStatus Manager::GetStatus() const
{
    if (!_notInitializedProviders.empty())
        return ModuleStatus::Error;
    for (const auto& provider : _providers)
        if (provider->GetStatus() <= ModuleStatus::Initializing)
            return provider->GetStatus();
    return _inited ? ModuleStatus::Ready : ModuleStatus::WaitingInitialization;
}

void Manager::Log(const std::string& text)
{
    Debug::Log(text);
}

// The same provider passed twice is kept once, so it does not get each event twice.
void Manager::RegisterProvider(const std::shared_ptr<IProvider>& provider)
{
    if (std::ranges::find(_providers, provider) == _providers.end())
        _providers.push_back(provider);
}

Engine::Routine Manager::InitializeProviders()
{
    std::vector<Engine::RoutineHandle> waits;
    ForEachProvider("Failed to initialize provider: ", [&](IProvider& provider) {
        provider.Initialize(_userId, _config);
        // Reached only if Initialize did not throw. The waits are all started before the first is
        // awaited, so the providers start up side by side.
        waits.push_back(Engine::StartRoutine(*this, WaitFor(&provider)));
    });
    for (const Engine::RoutineHandle& wait : waits)
        co_await wait;

    Log("Initialization is done");
    // Looks at all providers, so one that threw is listed too if it set its status to Error.
    for (const auto& provider : _providers)
        if (provider->GetStatus() == ModuleStatus::Error)
            _notInitializedProviders.push_back(provider.get());
    _inited = true;
}

// Catches only exceptions derived from std::exception; anything else ends the loop.
void Manager::ForEachProvider(const char* failure, const std::function<void(IProvider&)>& call)
{
    for (const auto& provider : _providers)
    {
        try
        {
            call(*provider);
        }
        catch (const std::exception& error)
        {
            Debug::LogError(failure + TypeName(*provider));
            Debug::LogException(error);
        }
    }
}

} // namespace Tessel::AnalyticsSystem
