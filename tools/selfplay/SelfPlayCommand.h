#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Canasta
{

/// The program canasta-selfplay, whose name is the first argument. Answers its exit status: 2 for a bad option, and 1
/// for a game that failed.
int RunSelfPlayCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);

} // namespace Canasta
