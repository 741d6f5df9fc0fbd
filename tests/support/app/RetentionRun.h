/*
 * Starts the app's modules from a bare start-up object and drives them by moving the clock, the
 * window focus, round-end events and dialog answers. LaunchAfter comes first and can be repeated
 * to play further visits; the effects are then read from the journal of service calls.
 */
#pragma once

#include "Tessel/events/EventManager.h"
#include "Tessel/startup/TesselInitializer.h"
#include "app/ModuleTable.h"
#include "platform/desktop/ui/SystemUi.h"
#include "support/BackEndRun.h"

namespace Testing
{

/// The app's modules without its scenes, for a player who comes back over days.
class RetentionRun : public BackEndRun
{
public:
    using BackEndRun::BackEndRun;

    void LaunchAfter(Engine::Duration absence = {}, const Engine::Action& prepare = {})
    {
        // Quits before the clock moves, so the absence passes while no app is running.
        Quit();
        Clock->Advance(absence);
        Launch(prepare);
        Engine::Log().SetEnabled(true);
        const Tessel::TesselInitializer::Wiring wiring{Canasta::RegisterModules, [] { return true; }, [] {}};
        Engine::Scenes().CreatePersistentObject("Start-up").Add<Tessel::TesselInitializer>(wiring);
        RunFor(std::chrono::seconds(3));
    }

    void LeaveAndReturn()
    {
        // Frames run after each change, so the loss of focus is handled before it returns.
        for (const bool focused : {false, true})
        {
            Engine::Runtime::Current().SetFocused(focused);
            Step(5);
        }
    }

    void EndRounds(int rounds = 1)
    {
        for (int round = 0; round < rounds; ++round)
        {
            Tessel::EventManager::Instance().EmitOnCanDistractUser();
            Step(5);
        }
    }

    /// No button dismisses the dialog.
    void AnswerDialog(const std::string& button = {})
    {
        button.empty() ? Platform::SystemUi::Current().cancel() : Platform::SystemUi::Current().Answer(button);
        RunFor(std::chrono::seconds(1));
    }

    /// The calls to the service that name the text.
    std::ptrdiff_t CountCalls(std::string_view service, std::string_view text) const
    {
        // Searches the arguments as printed JSON, so key names match as well as values. An entry
        // counts once however often it holds the text.
        return std::ranges::count_if(JournalEntries(), [&](const Platform::JournalEntry& entry) {
            return entry.service == service && Engine::PrintJson(entry.args).find(text) != std::string::npos;
        });
    }
};

} // namespace Testing
