#include "Tessel/Modules/Firebase/Analytics/FirebaseAnalytics.h"

#include "Tessel/Modules/Consent/ConsentManager.h"
#include "Tessel/Modules/Consent/ConsentUtilities.h"
#include "Tessel/Modules/Firebase/WhenReady.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/services/IFirebaseCore.h"
#include "platform/Sdk.h"

namespace Tessel
{
namespace
{

using Platform::IFirebaseAnalyticsSdk;

IFirebaseAnalyticsSdk& Sdk()
{
    return Platform::Sdk<IFirebaseAnalyticsSdk>();
}

Engine::Action PropertySetter(std::string name, std::string property)
{
    return [name = std::move(name), property = std::move(property)] { Sdk().SetUserProperty(name, property); };
}

} // namespace

bool FirebaseAnalytics::IsReady() const
{
    const IFirebaseCore* core = _firebaseCore;
    return core && core->IsReady();
}

Engine::Routine FirebaseAnalytics::Initialize(IFirebaseCore& core)
{
    _firebaseCore = &core;

    IConsentManager& consent = ConsentManager::Instance();
    Sdk().SetCollectionEnabled(consent.AreTermsAccepted() || ConsentUtilities::IsAmericanUser());
    if (!consent.AreTermsAccepted())
        consent.OnTermsAccepted.Subscribe(*this, [this] { SetAnalyticsCollectionEnabledAsync(true); });

    Sdk().SetUserProperty(IFirebaseAnalyticsSdk::UserPropertySignUpMethod, "Google");
    Sdk().SetUserId(Engine::Device().uniqueId);
    Sdk().SetSessionTimeoutDuration(SessionTimeout);
    co_return;
}

void FirebaseAnalytics::LogEvent(const std::string& eventName, const Parameters& parameters)
{
    Debug::LogFormat("[Firebase Analytics] Sending event {0} with {1} parameters.", eventName, parameters.size());
    if (parameters.empty())
        Sdk().LogEvent(eventName);
    else
        Sdk().LogEvent(eventName, parameters);
    ++_eventsSentCount;
}

Engine::RoutineHandle FirebaseAnalytics::LogEventAsync(std::string eventName, Parameters parameters)
{
    return StartWhenReady(
        *this, std::bind_front(&FirebaseAnalytics::LogEvent, this, std::move(eventName), std::move(parameters)));
}

Engine::RoutineHandle FirebaseAnalytics::SetAnalyticsCollectionEnabledAsync(bool enabled)
{
    return StartWhenReady(*this, [enabled] { Sdk().SetCollectionEnabled(enabled); });
}

Engine::RoutineHandle FirebaseAnalytics::SetUserPropertyAsync(std::string name, std::string property)
{
    return StartWhenReady(*this, PropertySetter(std::move(name), std::move(property)));
}

Engine::Routine FirebaseAnalytics::SetUserPropertyOrThrow(std::string name, std::string property)
{
    return CallWhenReady(*this, PropertySetter(std::move(name), std::move(property)));
}

Engine::RoutineHandle FirebaseAnalytics::SetUserIdAsync(std::string userId)
{
    return StartWhenReady(*this, [userId = std::move(userId)] { Sdk().SetUserId(userId); });
}

Engine::RoutineHandle FirebaseAnalytics::SetSessionTimeoutDurationAsync(std::chrono::seconds timeout)
{
    return StartWhenReady(*this, [timeout] { Sdk().SetSessionTimeoutDuration(timeout); });
}

} // namespace Tessel
