#pragma once

namespace Engine
{
class Runtime;
}

namespace Tessel
{

/// Adds the core's own steps to the three load phases. Everything else needs them, so add them first.
void AddCoreLoadHooks(Engine::Runtime& runtime);

} // namespace Tessel
