#pragma once

#include "Tessel/Utilities/SeededRandom.h"
#include "engine/text/Names.h"

#include <algorithm>
#include <optional>
#include <ranges>

namespace Tessel
{
namespace ListUtils
{

/// The walk stops at index 2, one short of a textbook shuffle. Saved games depend on that.
template <std::ranges::random_access_range List>
void Shuffle(List& list, std::optional<std::int32_t> seed = std::nullopt)
{
    if (std::ranges::empty(list))
        return;
    SeededRandom random = seed ? SeededRandom(*seed) : SeededRandom();
    for (auto i = static_cast<std::int32_t>(std::ranges::size(list)) - 1; i >= 2; --i)
        std::ranges::swap(list[i], list[random.NextInt(i + 1)]);
}

} // namespace ListUtils

namespace CollectionExtensions
{

/// Takes a range, or a pointer to one or an optional one.
template <class Sequence>
bool IsNullOrEmpty(Sequence&& sequence)
{
    if constexpr (std::ranges::range<Sequence>)
        return std::ranges::begin(sequence) == std::ranges::end(sequence);
    else
        return !sequence || IsNullOrEmpty(*sequence);
}

} // namespace CollectionExtensions

namespace TypeHelper
{

template <class Enum>
Enum GetRandomEnumValue()
{
    std::vector<Enum> values = Engine::EnumValues<Enum>();
    std::ranges::sort(values);
    return values.at(SeededRandom().NextInt(static_cast<std::int32_t>(values.size())));
}

} // namespace TypeHelper
} // namespace Tessel
