/*
 * Keeps one persistent component that passes an event name to three analytics back ends in turn.
 * CreateInstance has to run before Initialize, and Initialize before SendEvent, which uses the
 * Facebook manager without a check. Until then the status stays at waiting, so AreFrameworksReady
 * is false.
 */
#include "Tessel/Modules/CustomEvents/DefaultFrameworks.h"

#include "Tessel/diagnostics/CrashReports.h"
#include "Tessel/diagnostics/Debug.h"
#include "platform/Sdk.h"
#include "platform/appsflyer/IAppsFlyerSdk.h"
#include "platform/firebase/IFirebaseAnalyticsSdk.h"

namespace Tessel
{

DefaultFrameworks* DefaultFrameworks::Instance()
{
    return Engine::PerRun<Engine::Handle<DefaultFrameworks>>().Get();
}

DefaultFrameworks& DefaultFrameworks::CreateInstance()
{
    auto& instance = Engine::PerRun<Engine::Handle<DefaultFrameworks>>();
    // A filled handle is reused, so repeated calls do not add a second object.
    if (!instance)
        instance =
            &Engine::Scenes().CreatePersistentObject("CustomEventLib - DefaultFrameworks").Add<DefaultFrameworks>();
    return *instance;
}

void DefaultFrameworks::Initialize(FacebookManager* facebook)
{
    _facebook = facebook;
    CrashReports::Log("Dtf init");
}

ModuleStatus DefaultFrameworks::GetStatus() const
{
    return _facebook ? _facebook->GetStatus() : ModuleStatus::WaitingInitialization;
}

bool DefaultFrameworks::SendEvent(const std::string& name)
{
    // Each log line precedes its call, so the last one written shows which back end was reached.
    Debug::Log("[CEL] sf " + name);
    Platform::Sdk<Platform::IFirebaseAnalyticsSdk>().LogEvent(name);
    Debug::Log("[CEL] sfb " + name);
    _facebook->LogAppEvent(name);
    Debug::Log("[CEL] sa " + name);
    Platform::Sdk<Platform::IAppsFlyerSdk>().SendEvent(name, {});
    return true;
}

} // namespace Tessel
