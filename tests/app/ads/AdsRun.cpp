/*
 * Runs the app's framework without its game for the ad tests. Start serves Config as the remote
 * section, so tests fill it in beforehand, then launches and waits for the ads module. Events
 * reads back what was logged.
 */
#include "app/ads/AdsRun.h"

#include "app/FrameworkWiring.h"

namespace Testing
{

void AdsRun::Start(const Engine::Action& prepare)
{
    SetSection("AdsConfig", Engine::PrintJson(Config));
    Launch(prepare);
    const auto hasStarted = [] {
        // Polling begins before the module exists, hence the first test. A module that ended in
        // Error counts as started too.
        return Tessel::Ads::UnsafeInstance() &&
               Tessel::Ads::Instance()->GetStatus() > Tessel::ModuleStatus::Initializing;
    };
    ASSERT_TRUE(RunUntil(hasStarted));
    Step(20);
}

std::vector<Engine::Json> AdsRun::Events(const std::string& name) const
{
    std::vector<Engine::Json> events;
    for (const Platform::JournalEntry& entry : JournalEntries())
        if (entry.service == "FirebaseAnalytics" && entry.call == "LogEvent" && entry.args.at(0) == name)
            events.push_back(entry.args.at(1));
    return events;
}

void AdsRun::InstallServices(Engine::Runtime& runtime)
{
    Canasta::InstallFramework(runtime);
    Engine::Scenes().Define("Start", [](Engine::World& world) {
        world.Create<Tessel::TesselInitializer>("TesselInitializer", Canasta::StartUpWiring());
    });
}

} // namespace Testing
