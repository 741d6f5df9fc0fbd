#include "Tessel/startup/ModuleStatus.h"

#include "Tessel/Utilities/ColorUtilities.h"
#include "Tessel/diagnostics/Exceptions.h"
#include "engine/text/Names.h"

namespace Tessel
{

void ModuleStatusHelper::AssertReadyStatus(const IModuleStatus& module)
{
    if (module.GetStatus() != ModuleStatus::Ready)
        throw ModuleNotInitializedException(typeid(module));
}

std::string ModuleStatusHelper::ToStringColored(ModuleStatus status)
{
    const std::string name = Engine::EnumName(status);
    switch (status)
    {
    case ModuleStatus::WaitingInitialization:
    case ModuleStatus::Warning: return ColorUtilities::ToYellow(name);
    case ModuleStatus::Initializing: return ColorUtilities::ToCyan(name);
    case ModuleStatus::Ready: return ColorUtilities::ToGreen(name);
    case ModuleStatus::Error: return ColorUtilities::ToRed(name);
    default: return name;
    }
}

} // namespace Tessel
