#include "Tessel/startup/Module.h"

#include <fmt/format.h>

namespace Tessel
{

void ModuleBase::SetStatusFromOutside(ModuleStatus status)
{
    if (UseInternalStatus())
        throw std::logic_error(fmt::format("Cannot do SetStatusFromOutside. Module {0} uses UseInternal Status",
                                           Engine::ShortTypeName(typeid(*this))));
    _status = status;
}

} // namespace Tessel
