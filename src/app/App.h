#pragma once

namespace Engine
{
class Runtime;
}

namespace Canasta
{

/// Makes a run this app: its services, load hooks and scenes. The device must be installed; the launch comes next.
void InstallApp(Engine::Runtime& runtime);

} // namespace Canasta
