#pragma once

#include <functional>
#include <string>

namespace Canasta
{

/// Writes this run's games as one JSON object a line: each deal and each turn with the position that it leaves, each
/// round with its scores, and each game with its totals.
void WriteTranscript(std::function<void(const std::string&)> writeLine);

} // namespace Canasta
