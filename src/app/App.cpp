#include "app/App.h"

#include "app/FrameworkWiring.h"
#include "app/GameInterstitials.h"
#include "app/Scenes.h"
#include "screens/themes/ThemeOverrider.h"

namespace Canasta
{

void InstallApp(Engine::Runtime& runtime)
{
    InstallFramework(runtime);
    ConnectInterstitials(runtime);
    runtime.AddLoadHook(Engine::LoadPhase::AfterFirstScene, ThemeOverrider::InitialiseWeeklyEvents);
    DefineScenes();
}

} // namespace Canasta
