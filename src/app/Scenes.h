#pragma once

namespace Canasta
{

/// Says what each scene holds.
void DefineScenes();

} // namespace Canasta
