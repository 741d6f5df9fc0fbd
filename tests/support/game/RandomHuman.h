#pragma once

#include "engine/core/Random.h"
#include "support/game/GameRun.h"

namespace Testing
{

/// Plays the human's seat by chance. Its actions do not wait, so they also land in the middle of animations.
class RandomHuman
{
public:
    explicit RandomHuman(std::uint32_t seed) { _chance.Seed(seed); }

    /// Something that a player might mean to do, legal or not: a buy, a draw, a meld, an undo or a discard.
    void Play();
    /// A press, drag or tap on anything at all, in or out of turn.
    void Fidget();
    bool OneIn(int times) { return _chance.Range(0, times) == 0; }

private:
    Canasta::CardView& AnyOf(Canasta::CardSpan cards);
    const Canasta::Meld* AnyMeld();
    void SelectForMeld(Canasta::Rank rank);
    void Draw();
    void MeldOrDiscard();

    Engine::RandomSource _chance;
};

} // namespace Testing
