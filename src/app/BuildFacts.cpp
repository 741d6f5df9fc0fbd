/*
 * Gathers the app's name, identifier and compile-time build macros into one value.
 */
#include "app/BuildFacts.h"

namespace Canasta
{

Engine::BuildFacts ThisBuild()
{
    return {"Canasta", "com.example.canasta", CANASTA_VERSION, CANASTA_DEVELOPMENT_BUILD, CANASTA_BUILD_ID};
}

} // namespace Canasta
