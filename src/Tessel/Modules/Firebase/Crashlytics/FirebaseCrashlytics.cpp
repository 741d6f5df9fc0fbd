#include "Tessel/Modules/Firebase/Crashlytics/FirebaseCrashlytics.h"

#include "Tessel/Modules/Consent/ConsentManager.h"
#include "Tessel/Modules/Firebase/WhenReady.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/services/IFirebaseCore.h"
#include "platform/Sdk.h"
#include "platform/firebase/ICrashlyticsSdk.h"

namespace Tessel
{
namespace
{

Platform::ICrashlyticsSdk& Sdk()
{
    return Platform::Sdk<Platform::ICrashlyticsSdk>();
}

// A fault here must not reach the consent provider, which would leave the consent panel unanswered.
void FollowConsent()
{
    try
    {
        FirebaseCrashlytics::UpdateConsent();
    }
    catch (const std::exception& exception)
    {
        Debug::LogException(exception);
    }
}

} // namespace

void FirebaseCrashlytics::UpdateConsent()
{
    Sdk().SetCollectionEnabled(ConsentManager::Instance().Ads().IsConsentGiven());
}

bool FirebaseCrashlytics::IsReady() const
{
    const IFirebaseCore* core = _firebaseCore;
    return core && core->IsReady();
}

Engine::Routine FirebaseCrashlytics::InitializeAsync(IFirebaseCore& core)
{
    _firebaseCore = &core;

    // First, so that a withdrawal is heard even when the SDK faults below.
    IWithdrawableConsentProvider& ads = ConsentManager::Instance().Ads();
    ads.OnConsentGiven.Subscribe(*this, FollowConsent);
    ads.OnConsentWithdrawn.Subscribe(*this, FollowConsent);

    UpdateConsent();
    Sdk().SetUserId(Engine::Device().uniqueId);
    co_return;
}

Engine::RoutineHandle FirebaseCrashlytics::LogAsync(std::string message)
{
    return StartWhenReady(*this, [message = std::move(message)] { Sdk().Log(message); });
}

Engine::RoutineHandle FirebaseCrashlytics::LogExceptionAsync(const std::exception& exception)
{
    return StartWhenReady(*this, [copy = std::runtime_error(exception.what())] { Sdk().LogException(copy); });
}

Engine::RoutineHandle FirebaseCrashlytics::SetUserIdAsync(std::string identifier)
{
    return StartWhenReady(*this, [identifier = std::move(identifier)] { Sdk().SetUserId(identifier); });
}

Engine::RoutineHandle FirebaseCrashlytics::SetCustomKeyAsync(std::string key, std::string value)
{
    return StartWhenReady(*this, [key = std::move(key), value = std::move(value)] { Sdk().SetCustomKey(key, value); });
}

} // namespace Tessel
