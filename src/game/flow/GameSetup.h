#pragma once

#include "engine/Runtime.h"
#include "engine/core/Event.h"
#include "game/flow/Scores.h"

#include <functional>
#include <optional>

namespace Engine
{
class SceneObject;
}

namespace Canasta
{

class PlayerController;

/// How this run's games are played. The app leaves it as it is; tests and self-play change it before the first game.
struct GameSetup
{
    static GameSetup& Current() { return Engine::PerRun<GameSetup>(); }

    /// Adds a seat's player to its object. Unset, the human sits at the bottom and computers everywhere else.
    std::function<PlayerController&(Engine::SceneObject&, Seat)> CreatePlayer;
    /// The shuffle seed of each new round. Unset, it is drawn by chance.
    std::function<int()> NextSeed;
    /// The level of each side's computer players, in place of the Hard partner and the rivals who adapt.
    std::optional<PerTeam<Difficulty>> FixedLevels;
    /// Off, only the end of a round is written, which saves most of the time of a game that nobody will resume.
    bool SavesPositions = true;
};

/// The course of this run's games, for whoever watches from outside the scenes.
struct GameEvents
{
    static GameEvents& Current() { return Engine::PerRun<GameEvents>(); }

    /// The cards are dealt or restored, the red threes replaced, and the first turn is about to begin.
    Engine::Event<> OnPlayBegins;
    /// Also for the turn that ends a round, before that is scored.
    Engine::Event<Seat> OnTurnPlayed;
    Engine::Event<RoundResult> OnRoundScored;
};

} // namespace Canasta
