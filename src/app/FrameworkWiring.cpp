/*
 * Joins the framework to the app: InstallFramework sets up the back end and queues load hooks by
 * phase, and StartUpWiring gives the start-up object its callbacks. The hooks and callbacks run
 * later, and the lambdas among them look up their singletons only then.
 */
#include "app/FrameworkWiring.h"

#include "Tessel/Modules/Advertisement/BannerHeight.h"
#include "Tessel/Modules/BackEnd.h"
#include "Tessel/Modules/Consent/Att/AttManager.h"
#include "Tessel/Modules/Consent/ConsentManager.h"
#include "Tessel/Modules/Zendesk/ZenDeskManager.h"
#include "Tessel/device/StatusBar.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/localization/LocalizationController.h"
#include "Tessel/startup/CoreLoadHooks.h"
#include "app/ModuleTable.h"
#include "app/QaPageTable.h"
#include "qa/DebugMenuSystem.h"
#include "qa/TestDevice.h"

namespace Canasta
{

using namespace Tessel;

void InstallFramework(Engine::Runtime& runtime)
{
    AddCoreLoadHooks(runtime);
    InstallBackEnd(runtime);
    // A lambda, so that TestDevice::Instance() is asked when the phase runs and not while hooks
    // are still being added.
    runtime.AddLoadHook(Engine::LoadPhase::AfterCodeLoaded, [] { Debug::Initialize(TestDevice::Instance()); });
    runtime.AddLoadHook(Engine::LoadPhase::AfterCodeLoaded, LocalizationController::LoadSettings);
    runtime.AddLoadHook(Engine::LoadPhase::BeforeFirstScene, TesselHeightProvider::BeforeSceneLoad);
    runtime.AddLoadHook(Engine::LoadPhase::AfterFirstScene, StatusBar::Initialize);
    runtime.AddLoadHook(Engine::LoadPhase::AfterFirstScene, ZenDeskManager::Initialise);
    AddQaLoadHooks(runtime, QaPages());
}

// Building the wiring touches neither manager: consent is read afresh at each call of
// IsAdsConsentAnswered, so an answer given meanwhile counts.
TesselInitializer::Wiring StartUpWiring()
{
    return {.RegisterModules = RegisterModules,
            .IsAdsConsentAnswered = [] { return ConsentManager::Instance().CanProceedToGameplay(); },
            .OfferTrackingPrompt = [] { AttManager::Instance().TryShowPopup(); }};
}

} // namespace Canasta
