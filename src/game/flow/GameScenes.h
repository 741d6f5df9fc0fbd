// The model's share of the scenes. "Game" lasts for a game and "Round" for a round; both are loaded on top of the scene
// that holds the GamePreloader. Whoever defines them adds a presentation and then calls these.
#pragma once

#include "engine/scene/World.h"

namespace Canasta
{

class ITable;

inline constexpr const char* GameSceneName = "Game";
inline constexpr const char* RoundSceneName = "Round";

/// Starts the run's first game, which resumes the saved one if there is one.
class GamePreloader final : public Engine::Component
{
protected:
    void Start() override;
};

/// Components wake in the order in which they were added: the tutorial and the top bar belong before this, and panels
/// that subscribe to the game controller's events as they wake belong after it.
void AddGameModel(Engine::World& world);
/// The table must belong to the same scene, and its holders must exist by the time that the model wakes.
void AddRoundModel(Engine::World& world, ITable& table);

/// Defines both scenes with nothing but the model and an InstantTable.
void DefineScenesWithoutScreen(Engine::World& world);

} // namespace Canasta
