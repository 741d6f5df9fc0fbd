#include "app/FrameworkWiring.h"

#include "Tessel/device/StatusBar.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/localization/LocalizationController.h"
#include "Tessel/services/IFirebaseCore.h"
#include "Tessel/startup/CoreLoadHooks.h"
#include "app/ModuleTable.h"
#include "app/QaPageTable.h"
#include "qa/DebugMenuSystem.h"
#include "qa/TestDevice.h"

namespace Canasta
{
namespace
{

using namespace Tessel;

// TODO: the real Firebase core and consent manager take the place of this and of the two lambdas below.
class OpenGate final : public IFirebaseCore
{
public:
    bool IsReady() const override { return true; }
    bool CanProceedToGameplay() const override { return true; }
    Engine::Routine InitializeAsync() override { return {}; }
};

} // namespace

void InstallFramework(Engine::Runtime& runtime)
{
    ServiceLocator<IFirebaseCore>::SetInstance(std::make_shared<OpenGate>());
    AddCoreLoadHooks(runtime);
    runtime.AddLoadHook(Engine::LoadPhase::AfterCodeLoaded, [] { Debug::Initialize(TestDevice::Instance()); });
    runtime.AddLoadHook(Engine::LoadPhase::AfterCodeLoaded, LocalizationController::LoadSettings);
    runtime.AddLoadHook(Engine::LoadPhase::AfterFirstScene, StatusBar::Initialize);
    AddQaLoadHooks(runtime, QaPages());
}

TesselInitializer::Wiring StartUpWiring()
{
    return {
        .RegisterModules = RegisterModules, .IsAdsConsentAnswered = [] { return true; }, .OfferTrackingPrompt = [] {}};
}

} // namespace Canasta
