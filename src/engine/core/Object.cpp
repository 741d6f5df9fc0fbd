/*
 * Holds the throw that dereferencing an expired Handle ends in.
 */
#include "engine/core/Object.h"

#include <stdexcept>

namespace Engine
{

void ThrowAbsentObject()
{
    throw std::logic_error("The object does not exist or has been destroyed.");
}

} // namespace Engine
