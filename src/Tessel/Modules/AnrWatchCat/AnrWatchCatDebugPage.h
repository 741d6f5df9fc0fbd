/*
 * Builds a debug page that tells whether the watchdog was started and offers two buttons that
 * provoke a hang, now or after five seconds. Away from Android a notice takes their place.
 */
#pragma once

#include "Tessel/Modules/AnrWatchCat/AnrWatchCatController.h"
#include "Tessel/device/Native.h"
#include "engine/text/Text.h"
#include "qa/DebugMenuPage.h"

namespace Tessel
{

class AnrWatchCatDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "ANR Handlers"; }

protected:
    void Start() override
    {
        if (!Native::IsAndroid())
        {
            AddText("ANR WatchCat is not supported on this platform", "");
            return;
        }

        const AnrWatchCatController& watchdog = AnrWatchCatController::Instance();
        // TestAnr does nothing until the watchdog has been started, so both buttons are without
        // effect before that.
        const auto hang = [&watchdog] { watchdog.TestAnr(); };
        AddText("Is the WatchCat currently running?", [&watchdog] { return Engine::BoolText(watchdog.IsRunning()); });
        AddButton("Crash instantly", "TestAnr", hang);
        AddButton("Crash after 5 seconds",
                  [&watchdog, hang] { Engine::After(watchdog, std::chrono::seconds(5), hang); });
    }
};

} // namespace Tessel
