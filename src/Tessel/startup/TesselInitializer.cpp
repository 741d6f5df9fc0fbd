/*
 * Brings the app's modules up in two stages. Registration fills two ordered lists, and modules
 * with a factory get their instance; a routine then waits for Firebase, initializes the first list
 * and raises OnInitialized, then does the same for the second list with OnAsyncInitialized. A
 * separate routine waits for the ads consent and offers the tracking prompt. A module's status is
 * read through its provider when that answers, so a service can overrule the status kept here.
 * After both passes, modules that are not Ready are written to a crash report key.
 */
#include "Tessel/startup/TesselInitializer.h"

#include "Tessel/config/AppDeclination.h"
#include "Tessel/config/TesselConfig.h"
#include "Tessel/config/Version.h"
#include "Tessel/diagnostics/CrashReports.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/installation/InstallationInfo.h"
#include "Tessel/services/IFirebaseAnalytics.h"
#include "Tessel/services/IFirebaseCore.h"
#include "engine/text/Text.h"

#include <fmt/format.h>

namespace Tessel
{
namespace
{

using ModuleInfo = TesselInitializer::ModuleInfo;

bool IsFirebaseReady()
{
    const IFirebaseCore* core = ServiceLocator<IFirebaseCore>::Instance();
    return core && core->IsReady();
}

// Called while the exception is being handled.
void SetModuleException(ModuleInfo& module, const std::exception& exception)
{
    module.SetInitializingStatus(ModuleStatus::Error);
    // Works only inside a catch block: elsewhere std::current_exception() gives null and the cause
    // would be lost.
    module.InitializingException = std::current_exception();
    // A C++ exception carries no trace, so its class has to say where it came from.
    Debug::LogError(module.Name + " initialization error: " + exception.what() + " \n StackTrace " +
                    Engine::FullTypeName(typeid(exception)));
    Debug::LogException(exception);
    CrashReports::LogException(HandledException(InitializeModuleException(module.Name + " initialization")));
}

void InitializeModule(ModuleInfo& module)
{
    // The status comes through the provider, so a service that already reports Ready by itself is
    // skipped too.
    if (const ModuleStatus status = module.GetStatus();
        status == ModuleStatus::Ready || status == ModuleStatus::Disabled)
        return;

    module.SetInitializingStatus(ModuleStatus::Initializing);
    Debug::Log("InitializeModule " + module.Name);
    // A provider set at registration wins; the instance only fills the gap.
    if (module.Instance && !module.StatusProvider)
        module.StatusProvider = [instance = module.Instance] { return instance; };

    try
    {
        Engine::InvokeIfSet(module.Initialize);
        module.SetInitializingStatus(ModuleStatus::Ready);
    }
    catch (const DisableModuleException&)
    {
        // Switching off is a normal outcome, so this handler comes before the general one and
        // nothing is logged as an error.
        module.SetInitializingStatus(ModuleStatus::Disabled);
    }
    catch (const std::exception& exception)
    {
        SetModuleException(module, exception);
    }
}

void SetCustomFirebaseInfo()
{
    const std::string version = Version::Get();
    CrashReports::Log("Ts v" + version);
    CrashReports::SetCustomKey(TesselInitializer::VersionKey, version);
    CrashReports::Log(InstallationInfo::InfoString());
    CrashReports::SetCustomKey(TesselInitializer::LaunchTypeKey, Engine::EnumName(InstallationInfo::LaunchType()));

    auto* analytics = ServiceLocator<IFirebaseAnalytics>::Instance();
    // The oldest entry stands for the first install. The empty check must come before front(),
    // which is undefined on an empty history.
    if (const auto& history = InstallationInfo::VersionHistory(); analytics && !history.empty())
        analytics->SetUserPropertyAsync(TesselInitializer::FirstInstallVersionKey, history.front().ToString());
}

} // namespace

ModuleStatus ModuleInfo::GetStatus() const
{
    const IModuleStatus* provider = StatusProvider ? StatusProvider() : nullptr;
    return provider ? provider->GetStatus() : InitializingStatus;
}

void ModuleInfo::SetInitializingStatus(ModuleStatus status)
{
    InitializingStatus = status;
    // The kept status is updated in any case. The service gets it as well only if it accepts
    // statuses from outside and does not run on its own; the cast yields null for the rest.
    auto* setter = dynamic_cast<IModuleStatusSetter*>(StatusProvider ? StatusProvider() : nullptr);
    if (setter && !setter->UseInternalStatus())
        setter->SetStatusFromOutside(status);
}

void TesselInitializer::OnAwake()
{
    Engine::Time().TargetFrameRate = 60;
    _tesselConfig = TesselConfig::Instance();
    if (!_tesselConfig)
        Debug::LogError("No config file for Tessel was found in Resources");

    if (InitializeOnAwake)
    {
        // CreateInstances sees only what is registered by then, so collecting comes first. If
        // registration throws, the exception leaves here and nothing is initialized.
        CollectModules();
        Initialize();
        Debug::LogBreadcrumb(*this, "OnAwake");
    }
}

void TesselInitializer::AddModule(ModuleInfo module)
{
    // With asynchronous initialization off, a module marked Second joins the first list at its
    // place in the registration order, and the second list stays empty.
    const bool hasSecondPass = AppDeclinationManager::Required().EnableAsynchronousInitialization;
    auto& pass = hasSecondPass && module.RunsIn == Pass::Second ? _asynchronousModules : _modules;
    if (const auto same = std::ranges::find(pass, module.Name, &ModuleInfo::Name); same != pass.end())
        *same = std::move(module);
    else
        pass.push_back(std::move(module));
}

void TesselInitializer::CollectModules()
{
    if (_modulesCollected)
        return;

    try
    {
        // Entries left by an attempt that threw halfway are dropped, so a repeated call registers
        // from scratch.
        _modules.clear();
        _asynchronousModules.clear();
        _wiring.RegisterModules(*this);
    }
    catch (const std::exception& exception)
    {
        _exception = std::current_exception();
        Debug::LogException(exception);
        throw;
    }
    // Set only after success, so a failed registration can be tried again, while later calls after
    // a good one return early.
    _modulesCollected = true;
    Debug::LogBreadcrumb(*this, "CollectModules");
}

void TesselInitializer::Initialize()
{
    CreateInstances();
    Engine::StartRoutine(*this, InitializeRoutine());
    Engine::StartRoutine(*this, InitializeAtt());
}

std::vector<ModuleInfo*> TesselInitializer::AllModules()
{
    // The pointers lead into the deques: adding at the end keeps them valid, but the clearing in
    // CollectModules does not.
    std::vector<ModuleInfo*> all;
    for (auto* pass : {&_modules, &_asynchronousModules})
        for (ModuleInfo& module : *pass)
            all.push_back(&module);
    return all;
}

bool TesselInitializer::CanProceedToGameplay() const
{
    // The readiness check also proves that the service exists, so it has to stay in front of the
    // dereference.
    return IsFirebaseReady() && ServiceLocator<IFirebaseCore>::Instance()->CanProceedToGameplay() &&
           _wiring.IsAdsConsentAnswered();
}

void TesselInitializer::CreateInstances()
{
    for (ModuleInfo* module : AllModules())
    {
        // The try sits inside the loop so that one failing factory does not keep the other modules
        // from being created.
        try
        {
            if (module->CreateInstance && !module->Instance)
                module->Instance = &module->CreateInstance();
        }
        catch (const std::exception& exception)
        {
            SetModuleException(*module, exception);
        }
    }
}

Engine::Routine TesselInitializer::InitializeRoutine()
{
    if (_initialized)
        co_return;
    co_await Engine::Until(IsFirebaseReady);
    // Does nothing if OnAwake has already collected the modules.
    CollectModules();

    std::ranges::for_each(_modules, InitializeModule);
    // The flag is set before the event, so a handler that asks Initialized() gets true.
    _initialized = true;
    OnInitialized.RaiseGuarded();

    std::ranges::for_each(_asynchronousModules, InitializeModule);
    _asyncInitialized = true;
    OnAsyncInitialized.RaiseGuarded();

    Debug::LogBreadcrumb(*this, "InitializeRoutine");
    SetCustomFirebaseInfo();
    ReportModulesNotReady();
}

Engine::Routine TesselInitializer::InitializeAtt()
{
    co_await Engine::Until(_wiring.IsAdsConsentAnswered);
    _wiring.OfferTrackingPrompt();
}

void TesselInitializer::ReportModulesNotReady()
{
    std::vector<std::string> problems;
    // Disabled modules are listed too, since anything but Ready counts. The value reads like "A:
    // Error, B: Disabled".
    for (const ModuleInfo* module : AllModules())
        if (module->GetStatus() != ModuleStatus::Ready)
            problems.push_back(fmt::format("{0}: {1}", module->Name, Engine::EnumName(module->GetStatus())));
    if (!problems.empty())
        CrashReports::SetCustomKey(ModulesKey, Engine::Join(problems, ", "));
}

} // namespace Tessel
