#pragma once

#include <boost/describe/enum.hpp>

#include <string>

namespace Tessel
{

enum class ModuleStatus
{
    WaitingInitialization,
    Initializing,
    Ready,
    Error,
    /// Usable, with a problem worth showing.
    Warning,
    /// Switched off for this run.
    Disabled
};
BOOST_DESCRIBE_ENUM(ModuleStatus, WaitingInitialization, Initializing, Ready, Error, Warning, Disabled)

class IModuleStatus
{
public:
    virtual ~IModuleStatus() = default;
    virtual ModuleStatus GetStatus() const = 0;
};

/// Through this the start-up object pushes the status that it keeps for a module into the module itself.
class IModuleStatusSetter
{
public:
    virtual ~IModuleStatusSetter() = default;
    virtual bool UseInternalStatus() const = 0;
    virtual void SetStatusFromOutside(ModuleStatus status) = 0;
};

namespace ModuleStatusHelper
{

/// Throws ModuleNotInitializedException unless the status is exactly Ready.
void AssertReadyStatus(const IModuleStatus& module);
std::string ToStringColored(ModuleStatus status);

} // namespace ModuleStatusHelper
} // namespace Tessel
