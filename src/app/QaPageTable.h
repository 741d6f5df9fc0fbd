#pragma once

#include "qa/DebugPageType.h"

#include <vector>

namespace Canasta
{

/// Every page of the QA menu, in any order.
std::vector<Tessel::DebugPageType> QaPages();

} // namespace Canasta
