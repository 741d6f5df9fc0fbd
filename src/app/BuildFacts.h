/*
 * Declares the function that tells which build is running.
 */
#pragma once

#include "engine/Environment.h"

namespace Canasta
{

Engine::BuildFacts ThisBuild();

} // namespace Canasta
