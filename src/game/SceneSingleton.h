#pragma once

#include "Tessel/patterns/Singletons.h"

namespace Canasta
{

/// A controller that exists once while its scene is loaded.
template <class T>
class SceneSingleton : public Tessel::SingletonComponent<T>
{
public:
    /// For callers that only run while the scene is loaded. Throws when it is not; ask Instance when in doubt.
    static T& Live() { return *SceneSingleton::Stored(); }
};

} // namespace Canasta
