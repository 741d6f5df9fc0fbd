/*
 * Turns a seed into a repeatable sequence by keeping a table of 55 numbers and replacing one of
 * them with a difference at every draw. The constructor fills and stirs the table; NextInt and
 * NextSample both go through NextRaw and use up one draw each, so an extra call shifts all later
 * results.
 */
#include "Tessel/Utilities/SeededRandom.h"

#include "engine/core/Random.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace Tessel
{
namespace
{

constexpr std::int32_t Modulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t SeedConstant = 161803398;
constexpr double Scale = 4.656612875245797e-10;
constexpr int Lag = 55;

// Large seeds really do overflow here, and the wrapped result is the one that counts.
std::int32_t WrappedDifference(std::int32_t a, std::int32_t b)
{
    // Unsigned subtraction wraps by definition, whereas signed overflow would be undefined.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t Lifted(std::int32_t value)
{
    return value < 0 ? value + Modulus : value;
}

} // namespace

SeededRandom::SeededRandom(std::int32_t seed)
{
    // The lowest 32-bit value has no positive counterpart, so it is treated as Modulus. Seeds 5
    // and -5 give the same sequence.
    std::int32_t previous = SeedConstant - (seed < -Modulus ? Modulus : std::abs(seed));
    std::int32_t next = 1;
    _table[Lag] = previous;
    for (int i = 1; i < Lag; ++i)
    {
        // 21 and 55 share no factor, so the indices 21, 42, 8 and so on reach each slot from 1 to
        // 54 once.
        const int index = 21 * i % Lag;
        _table[index] = next;
        next = Lifted(WrappedDifference(previous, next));
        previous = _table[index];
    }

    // The order matters: from i = 25 on, the second operand has already been changed in the same
    // pass.
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 1; i <= Lag; ++i)
            _table[i] = Lifted(WrappedDifference(_table[i], _table[1 + (i + 30) % Lag]));
}

// The drawn seed is not kept, so this object cannot tell which one would repeat its sequence.
SeededRandom::SeededRandom() : SeededRandom(Engine::Random().Range(0, Modulus)) {}

std::int32_t SeededRandom::NextInt(std::int32_t maxValue)
{
    if (maxValue < 0)
        throw std::invalid_argument("maxValue cannot be negative");
    return static_cast<std::int32_t>(NextSample() * maxValue);
}

double SeededRandom::NextSample()
{
    return NextRaw() * Scale;
}

std::int32_t SeededRandom::NextRaw()
{
    _first = _first % Lag + 1;
    _second = _second % Lag + 1;
    // Both indices run from 1 to 55 and back to 1, 21 apart; the first draw uses entries 1 and 22.
    // Lowering Modulus by one keeps the sample below 1.
    const std::int32_t difference = WrappedDifference(_table[_first], _table[_second]);
    return _table[_first] = Lifted(difference == Modulus ? Modulus - 1 : difference);
}

} // namespace Tessel
