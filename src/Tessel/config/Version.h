// The framework's own version.
#pragma once

#include <string>

namespace Tessel::Version
{

inline constexpr const char* ResourcesPathVersion = "tessel-version";

/// Whether the text has been loaded.
bool IsValid();
void LoadFile();
/// Empty, and logged, when the resource is missing.
std::string Get();

} // namespace Tessel::Version
