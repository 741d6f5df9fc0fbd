#include "app/App.h"

#include "app/FrameworkWiring.h"
#include "app/GameInterstitials.h"
#include "app/Scenes.h"

namespace Canasta
{

void InstallApp(Engine::Runtime& runtime)
{
    InstallFramework(runtime);
    ConnectInterstitials(runtime);
    DefineScenes();
}

} // namespace Canasta
