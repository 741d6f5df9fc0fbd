#pragma once

namespace Engine
{
class Runtime;
}

namespace Tessel
{

/// Puts Firebase's services where the core looks for them, and adds the load hooks of consent, breadcrumbs, Firebase
/// and attribution.
void InstallBackEnd(Engine::Runtime& runtime);

} // namespace Tessel
