#pragma once

namespace Tessel
{
class TesselInitializer;
}

namespace Canasta
{

/// Registers the framework's modules, in the order in which they start.
void RegisterModules(Tessel::TesselInitializer& initializer);

} // namespace Canasta
