#include "qa/DebugMenuSystem.h"
#include "qa/TestDevice.h"

namespace Tessel
{
namespace
{

void CreateMenu(std::vector<DebugPageType> pageTypes)
{
    Engine::SceneObject& object = Engine::Scenes().CreatePersistentObject("DebugMenuSystem");
    auto& menu = object.Add<DebugMenuSystem>(std::move(pageTypes));
    menu.Initialize(std::make_unique<EngineLoggerImpl>(), Engine::PerRun<DummyDebugMenuController>());
}

void HandMenuToAccessRule()
{
    DebugMenuSystem::Instance()->SetLoggerImpl(std::make_unique<CrashlyticsLoggerImpl>());
    DebugMenuSystem::Instance()->SetController(&TestDevice::Instance());
}

} // namespace

void AddQaLoadHooks(Engine::Runtime& runtime, std::vector<DebugPageType> pageTypes)
{
    using enum Engine::LoadPhase;
    runtime.AddLoadHook(BeforeFirstScene, std::bind_front(CreateMenu, std::move(pageTypes)));
    runtime.AddLoadHook(AfterFirstScene, HandMenuToAccessRule);
}

} // namespace Tessel
