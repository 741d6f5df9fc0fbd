#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Canasta::CSVReader
{

using Value = std::variant<int, float, std::string>;
using Row = std::map<std::string, Value>;

/// The lines of a comma-separated text after its first, which names the columns. A comma between double quotes does not
/// separate. A line whose first field is empty is left out.
std::vector<Row> Read(const std::string& text);

} // namespace Canasta::CSVReader
