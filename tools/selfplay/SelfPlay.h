// Whole games between computer players, on the real game code with a virtual clock and an in-memory disk.
#pragma once

#include "engine/core/Event.h"
#include "game/flow/Scores.h"

namespace Canasta
{

struct SelfPlayOptions
{
    /// The k-th round of the run, counted across its games, is dealt from this seed plus k.
    int seed = 0;
    int games = 1;
    int players = 4;
    PerTeam<Difficulty> levels{{Difficulty::Hard, Difficulty::Hard}};
    /// The reply whenever Top asks whether it may go out.
    bool answer = true;
};

struct SelfPlayResult
{
    PerTeam<int> wins{};
    int draws = 0;
    int rounds = 0;

    int Games() const { return wins[TeamId::Us] + wins[TeamId::Them] + draws; }
};

/// Plays the games in a run of its own, with the log switched off. `watch` is called before the first of them, to
/// subscribe to the GameEvents. Throws std::runtime_error when the game fails or stands still.
SelfPlayResult RunSelfPlay(const SelfPlayOptions& options, const Engine::Action& watch = {});

} // namespace Canasta
