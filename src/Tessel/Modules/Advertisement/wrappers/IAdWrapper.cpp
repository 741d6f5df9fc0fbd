/*
 * Raises the shown and hidden events so that an exception from a handler is logged, and the
 * caller's next steps still run.
 */
#include "Tessel/Modules/Advertisement/wrappers/IAdWrapper.h"

#include "Tessel/diagnostics/Debug.h"

namespace Tessel
{

void IAdWrapper::InvokeSafely(std::string_view name, const Engine::Action& action) const
{
    try
    {
        Engine::InvokeIfSet(action);
    }
    catch (const std::exception& exception)
    {
        // Only exceptions derived from std::exception end here; others pass on to the caller.
        Debug::LogError(fmt::format("Error invoking `{}` of {} ad: {}", name, _nameInLog, Engine::Describe(exception)));
    }
}

void IAdWrapper::RaiseAdShown() const
{
    InvokeSafely("OnAdShown", [this] { OnAdShown.Raise(); });
}

void IAdWrapper::RaiseAdHidden() const
{
    InvokeSafely("OnAdHidden", [this] { OnAdHidden.Raise(); });
}

} // namespace Tessel
