/*
 * Asks the SDK first for the installation's token and then for its id, and stores and announces
 * each. Both requests go through one retry loop, Fetch, which takes the SDK call as a function.
 * The id is requested only once the token is settled, so slow token attempts delay it too.
 */
#include "Tessel/Modules/Firebase/Installations/FirebaseInstallations.h"

#include "Tessel/diagnostics/Debug.h"
#include "platform/Sdk.h"
#include "platform/firebase/IInstallationsSdk.h"

namespace Tessel
{
namespace
{

using Platform::IInstallationsSdk;

Engine::Task<std::optional<std::string>> Fetch(Engine::Task<std::string> (*request)(IInstallationsSdk&))
{
    using namespace FetchInstallationsInfoStrategy;
    for (int attempt = 1; attempt <= FetchAttemptCount; ++attempt)
    {
        co_await Engine::Until(Engine::IsOnline);
        try
        {
            co_return co_await request(Platform::Sdk<IInstallationsSdk>());
        }
        catch (const std::exception& exception)
        {
            Debug::LogWarningFormat("[Firebase Installations] Attempt {} failed: {}", attempt, exception.what());
        }
        // The pause stands after the handler because C++ allows no co_await inside a catch block.
        co_await Engine::RealTime(FetchAttemptDelay);
    }
    co_return std::nullopt;
}

std::string OrWhenEmpty(const std::optional<std::string>& value, const char* substitute)
{
    // An empty text from the SDK counts as no value, just like nullopt.
    return value && !value->empty() ? *value : substitute;
}

} // namespace

Engine::Task<std::optional<std::string>> FetchInstallationsInfoStrategy::FetchTokenAsync()
{
    return Fetch([](IInstallationsSdk& sdk) { return sdk.GetTokenAsync(/*forceRefresh=*/true); });
}

Engine::Task<std::optional<std::string>> FetchInstallationsInfoStrategy::FetchIdAsync()
{
    return Fetch([](IInstallationsSdk& sdk) { return sdk.GetIdAsync(); });
}

Engine::Routine FirebaseInstallations::InitializeAsync()
{
    const auto token = co_await FetchInstallationsInfoStrategy::FetchTokenAsync();
    // Stored before the event, so a listener that calls Token() already finds the value.
    _token = OrWhenEmpty(token, EmptyToken);
    OnTokenReady.RaiseGuarded(*_token);

    const auto id = co_await FetchInstallationsInfoStrategy::FetchIdAsync();
    _id = OrWhenEmpty(id, EmptyId);
    OnIdReady.RaiseGuarded(*_id);
}

} // namespace Tessel
