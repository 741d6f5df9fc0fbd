/*
 * Creates the debug menu before the first scene under a controller that allows everything, then
 * after that scene hands it to the TestDevice rule and the Crashlytics logger, and starts the
 * console.
 */
#include "qa/DebugMenuSystem.h"
#include "qa/LogConsole.h"
#include "qa/TestDevice.h"
#include "qa/ui/DebugMenuView.h"

namespace Tessel
{
namespace
{

void CreateMenu(std::vector<DebugPageType> pageTypes)
{
    Engine::SceneObject& object = Engine::Scenes().CreatePersistentObject("DebugMenuSystem");
    auto& menu = object.Add<DebugMenuSystem>(std::move(pageTypes));
    object.Add<DebugMenuView>(menu);
    menu.Initialize(std::make_unique<EngineLoggerImpl>(), Engine::PerRun<DummyDebugMenuController>());
}

void HandMenuToAccessRule()
{
    // Relies on CreateMenu having run in the earlier phase, as the instance is used without a null
    // check.
    DebugMenuSystem::Instance()->SetLoggerImpl(std::make_unique<CrashlyticsLoggerImpl>());
    DebugMenuSystem::Instance()->SetController(&TestDevice::Instance());
}

} // namespace

void AddQaLoadHooks(Engine::Runtime& runtime, std::vector<DebugPageType> pageTypes)
{
    using enum Engine::LoadPhase;
    runtime.AddLoadHook(BeforeFirstScene, std::bind_front(CreateMenu, std::move(pageTypes)));
    runtime.AddLoadHook(AfterFirstScene, HandMenuToAccessRule);
    runtime.AddLoadHook(AfterFirstScene, DebugConsoleManager::Initialize);
}

} // namespace Tessel
