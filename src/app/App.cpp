#include "app/App.h"

#include "app/FrameworkWiring.h"
#include "app/Scenes.h"

namespace Canasta
{

void InstallApp(Engine::Runtime& runtime)
{
    InstallFramework(runtime);
    DefineScenes();
}

} // namespace Canasta
