#include "app/Scenes.h"

#include "app/FrameworkWiring.h"
#include "engine/scene/World.h"

namespace Canasta
{
namespace
{

using Engine::World;

void BuildStartScene(World& world)
{
    auto& initializer = world.Create<Tessel::TesselInitializer>("TesselInitializer", StartUpWiring());
    // This scene can be replaced before the modules have started.
    initializer.DontDestroyOnSceneLoad = true;

    // TODO: the terms panel starts the modules and opens the gate, with InitializeOnAwake off.
    world.Load(world.NameOf(1), Engine::SceneMode::Single);
}

void BuildMainScene(World&) {}

} // namespace

void DefineScenes()
{
    World& world = Engine::Scenes();
    world.Define("Start", BuildStartScene);
    world.Define("Main", BuildMainScene);
}

} // namespace Canasta
