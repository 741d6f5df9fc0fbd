// The framework's promotion of the maker's other games, in the shapes that the game's panels ask for.
#pragma once

#include "engine/scene/World.h"

namespace Canasta
{

class IFeaturedIcon;
class IMiniStore;
class IMoreGamesStrip;

Engine::Handle<IMiniStore> CreateMiniStore(Engine::World& world);
/// Create it before the board that shows it, so that it outlives the board's view.
Engine::Handle<IMoreGamesStrip> CreateMoreGamesStrip(Engine::World& world);
/// It takes its first game when the object is first active.
Engine::Handle<IFeaturedIcon> AddFeaturedIcon(Engine::SceneObject& host);

} // namespace Canasta
