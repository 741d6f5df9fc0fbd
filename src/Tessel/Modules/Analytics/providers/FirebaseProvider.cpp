/*
 * Passes events and user properties to the Firebase SDK. Initialize stores the configuration whose
 * flag later decides whether anything is passed on, and sets the status that Manager reads. Sizes
 * are checked before each call, and parameters are converted to the SDK's own type.
 */
#include "Tessel/Modules/Analytics/providers/FirebaseProvider.h"

#include "Tessel/diagnostics/Debug.h"
#include "platform/Sdk.h"
#include "platform/firebase/IFirebaseAnalyticsSdk.h"

namespace Tessel::AnalyticsSystem
{
namespace
{

using Platform::IFirebaseAnalyticsSdk;

// The smallest sizes that count as too large.
constexpr std::size_t EventNameLimit = 40;
// With 24 parameters an event passes without a word; with 25 an error is logged.
constexpr std::size_t ParameterCountLimit = 25;
constexpr std::size_t PropertyNameLimit = 24;
constexpr std::size_t PropertyValueLimit = 36;

IFirebaseAnalyticsSdk& Firebase()
{
    return Platform::Sdk<IFirebaseAnalyticsSdk>();
}

// One parameter without a value throws and so stops the whole event, whereas FacebookProvider puts
// a text in its place. Manager catches the exception and goes on with the next provider.
std::vector<Platform::FirebaseParameter> Convert(const Parameters& parameters)
{
    std::vector<Platform::FirebaseParameter> converted;
    for (const Parameter& parameter : parameters)
    {
        if (!parameter.Value)
            throw std::invalid_argument("Can't convert param " + parameter.Id);
        converted.push_back({parameter.Id, *parameter.Value});
    }
    return converted;
}

} // namespace

void FirebaseProvider::Initialize(const std::string& userId, const AnalyticsConfig& config)
{
    _config = config;
    // Nothing here is awaited, so the status is already Ready or Error when the call ends and
    // Manager's wait finishes at its first look.
    _status = ModuleStatus::Initializing;
    try
    {
        Debug::Log("Enabling data collection.");
        Debug::Log("Set user properties.");
        Firebase().SetUserProperty(IFirebaseAnalyticsSdk::UserPropertySignUpMethod, "Google");
        Firebase().SetUserId(userId);
        Firebase().SetSessionTimeoutDuration(Config::SessionTimeoutDuration);
        _status = ModuleStatus::Ready;
    }
    catch (...)
    {
        _status = ModuleStatus::Error;
        // The status is set first and the exception passed on, so Manager both logs the failure
        // and later lists this provider as not initialized.
        throw;
    }
}

void FirebaseProvider::SetUserProperty(const std::string& id, const std::string& value)
{
    if (!_config.UseFirebaseProvider)
        return;

    // Sizes are in bytes, so text outside ASCII reaches the limit with fewer characters.
    if (id.size() >= PropertyNameLimit || value.size() >= PropertyValueLimit)
        Debug::LogErrorFormat("UserProperty: {0} will not be set. Either name {1} or value {2} length is too long", id,
                              id.size(), value.size());
    Firebase().SetUserProperty(id, value);
}

void FirebaseProvider::SendEvent(const std::string&, const std::string& eventName, const Parameters& parameters)
{
    if (!_config.UseFirebaseProvider)
        return;

    if (eventName.size() >= EventNameLimit)
        Debug::LogError("FirebaseProvider: " + eventName + " will not be sent to Firebase. Name is too long");
    if (parameters.size() >= ParameterCountLimit)
        Debug::LogError("FirebaseProvider: " + eventName +
                        " will not be sent to Firebase. Parameter count is too long");

    if (parameters.empty())
        Firebase().LogEvent(eventName);
    else
        Firebase().LogEvent(eventName, Convert(parameters));
    // Counted only after the SDK call returned, so an event that threw is left out.
    ++_eventsSentCount;
}

} // namespace Tessel::AnalyticsSystem
