#include "Tessel/Modules/Firebase/FirebaseCoreComponent.h"

#include "Tessel/Modules/Firebase/Crashlytics/FirebaseCrashlytics.h"
#include "engine/text/Text.h"

namespace Tessel
{
namespace
{

const char* NameOf(Engine::Reachability reachability)
{
    switch (reachability)
    {
    case Engine::Reachability::ViaCarrierData: return "ReachableViaCarrierDataNetwork";
    case Engine::Reachability::ViaLocalNetwork: return "ReachableViaLocalAreaNetwork";
    default: return "NotReachable";
    }
}

// A value that had to wait could arrive after a newer one, so it is dropped instead.
void SetKey(const char* key, std::string value)
{
    if (IFirebaseCrashlytics& crashlytics = FirebaseCrashlytics::Instance(); crashlytics.IsReady())
        crashlytics.SetCustomKeyAsync(key, std::move(value));
}

} // namespace

void FirebaseCoreComponent::Start()
{
    Engine::StartRoutine(*this, WriteFirstKeys());
}

void FirebaseCoreComponent::Update()
{
    if (Engine::Device().reachability != _oldNetworkReachability)
        WriteReachability();
}

void FirebaseCoreComponent::OnApplicationFocus(bool focused)
{
    SetKey(FocusKey, Engine::BoolText(focused));
}

void FirebaseCoreComponent::OnApplicationQuit()
{
    SetKey(QuitKey, Engine::BoolText(true));
}

Engine::Routine FirebaseCoreComponent::WriteFirstKeys()
{
    co_await Engine::Until([this] { return _firebaseCore && _firebaseCore->IsReady(); });
    WriteReachability();
    SetKey(QuitKey, Engine::BoolText(false));
}

void FirebaseCoreComponent::WriteReachability()
{
    _oldNetworkReachability = Engine::Device().reachability;
    SetKey(NetworkKey, NameOf(_oldNetworkReachability));
}

} // namespace Tessel
