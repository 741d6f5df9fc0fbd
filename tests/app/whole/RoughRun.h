#pragma once

#include "support/app/PlayerRun.h"

#include <random>

namespace Testing
{

/// Chance that, unlike the engine's, lasts from one launch to the next.
struct Dice
{
    /// From `min` up to, but not including, `max`.
    int Range(int min, int max) { return min + static_cast<int>(Generator() % std::max(max - min, 1)); }

    std::mt19937 Generator;
};

/// The whole app in the hands of somebody who does not care what happens to it.
class RoughRun : public PlayerRun
{
public:
    RoughRun(const std::string& profile, int seed);

    Dice Chance;

    /// One tap, drag, play, key, interruption or relaunch. It waits for nothing, so it also lands among moving cards.
    void Poke();
    /// Fails the test if the human is to play in a position that is wrong, or that is not the one on the disk.
    void Validate();
    /// Leaves whatever is open and finishes a turn, by taps and the back key alone. Tells whether that could be done.
    [[nodiscard]] bool PlayOn();

private:
    bool OneIn(int times) { return Chance.Range(0, times) == 0; }
    QPointF AnyPoint();
    void TapAnyControl();
    void TapAnyCard();
    void TryToMeld();
    void Interrupt();
    void Relaunch();

    bool TapWayOut();
    void TryToFinishTurn();
};

} // namespace Testing
