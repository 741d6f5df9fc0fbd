/*
 * Draws from one generator per run, seeded from the environment, and scales its raw 32-bit output
 * by hand.
 */
#include "engine/core/Random.h"

#include "engine/Runtime.h"

namespace Engine
{

RandomSource::RandomSource() : _generator(Runtime::Current().GetEnvironment().seed) {}

int RandomSource::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Widened first, since max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // For Range(1, 7) the span is 6: a draw of 2^31 gives 1 + 3 = 4.
    return static_cast<int>(min + static_cast<std::int64_t>((_generator() * span) >> 32));
}

float RandomSource::Range(float min, float max)
{
    const double fraction = static_cast<double>(_generator()) / std::mt19937::max();
    return static_cast<float>(min + (max - min) * fraction);
}

RandomSource& Random()
{
    return PerRun<RandomSource>();
}

} // namespace Engine
