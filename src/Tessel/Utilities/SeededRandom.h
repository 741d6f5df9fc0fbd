#pragma once

#include <array>
#include <cstdint>

namespace Tessel
{

/// A subtractive generator after Knuth. A saved round is dealt again from its seed, so the sequence that a seed gives
/// is part of the saved-game format and must never change.
class SeededRandom
{
public:
    explicit SeededRandom(std::int32_t seed);
    /// Seeded from the run's source of chance.
    SeededRandom();

    /// From 0 to maxValue - 1. Throws for a negative maxValue.
    std::int32_t NextInt(std::int32_t maxValue);
    /// From 0 up to, but not including, 1.
    double NextSample();

private:
    std::int32_t NextRaw();

    /// Entry 0 is never used.
    std::array<std::int32_t, 56> _table{};
    int _first = 0;
    int _second = 21;
};

} // namespace Tessel
