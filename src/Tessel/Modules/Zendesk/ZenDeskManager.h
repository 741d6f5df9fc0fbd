#pragma once

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

#include <string>

namespace Tessel
{

class ZendeskUIVariant;

class IZenDeskManager
{
public:
    virtual ~IZenDeskManager() = default;

    /// Waits until the help centre has been made, if it has not been yet.
    virtual void OpenHelpCenter() = 0;
};

/// Makes the help centre once a run, and writes what every support request says about the app and the device.
class ZenDeskManager final : public IZenDeskManager, public Engine::Object
{
public:
    static IZenDeskManager& Instance();

    /// A load hook, for after the first scene. A second call does nothing.
    static void Initialise();

    static std::string GetZendeskSubject();
    static std::string GetZenDeskBody();

    void OpenHelpCenter() override;

private:
    Engine::Wait AwaitForInit() const;
    Engine::Routine OpenWhenInitialised();

    bool _initialised = false;
    Engine::Handle<ZendeskUIVariant> _ui;
};

} // namespace Tessel
