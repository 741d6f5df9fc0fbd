#pragma once

#include "Tessel/startup/TesselInitializer.h"

namespace Canasta
{

/// Puts the framework's services where the core looks for them, and adds their load hooks.
void InstallFramework(Engine::Runtime& runtime);

/// What the start-up object needs of this app.
Tessel::TesselInitializer::Wiring StartUpWiring();

} // namespace Canasta
