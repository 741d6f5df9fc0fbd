#pragma once

#include <cstdint>
#include <random>

namespace Engine
{

/// The run's source of chance. The same seed gives the same numbers with every standard library.
class RandomSource
{
public:
    RandomSource();

    void Seed(std::uint32_t seed) { _generator.seed(seed); }

    /// A whole number from `min` up to, but not including, `max`; `min` when that range is empty.
    int Range(int min, int max);
    /// A number from `min` to `max`, both included.
    float Range(float min, float max);

private:
    std::mt19937 _generator;
};

RandomSource& Random();

} // namespace Engine
