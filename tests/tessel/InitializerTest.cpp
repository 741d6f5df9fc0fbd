/*
 * Starts the initializer in a scene of its own with modules made up by each test, and checks
 * order, retries and what is reported when one fails. A test fills the module list, then calls
 * Start, which launches the run, lets the scene create the initializer and runs one second. The
 * trace tells the story: a module adds its name, '|' marks an announcement that initialization is
 * done, and '?' marks the offer of the tracking prompt. Failures are read from the journalled
 * crash-reporting calls.
 */
#include "Tessel/Modules/FileCache/FileCache.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/startup/TesselInitializer.h"
#include "engine/io/Resources.h"
#include "support/BackEndRun.h"

#include <gmock/gmock.h>

namespace
{

using namespace Tessel;
using namespace std::chrono_literals;
using namespace testing;
using ModuleInfo = TesselInitializer::ModuleInfo;

struct Initializer : Test
{
    Testing::BackEndRun run;
    std::vector<ModuleInfo> modules;
    std::string trace;
    // Read through the wiring whenever the initializer asks, so a test can change the answer while
    // the run goes on.
    bool isConsentAnswered = true;

    // Has to be called before Start, because the list is handed over when the scene creates the
    // initializer.
    void Add(const std::string& name, TesselInitializer::Pass pass = TesselInitializer::Pass::First)
    {
        modules.push_back({.Name = name, .RunsIn = pass, .Initialize = [=, this] { trace += name; }});
    }

    void Start(const Engine::Action& prepare = {})
    {
        const TesselInitializer::Wiring wiring{
            .RegisterModules =
                [this](auto& initializer) {
                    std::ranges::for_each(modules, std::bind_front(&TesselInitializer::AddModule, &initializer));
                },
            .IsAdsConsentAnswered = [this] { return isConsentAnswered; },
            .OfferTrackingPrompt = [this] { trace += '?'; }};
        run.Launch([&] {
            // Runs before the scene is defined, so device scripts and replaced resources are in
            // place when the initializer first looks at them.
            Engine::InvokeIfSet(prepare);
            // The wiring is copied into the scene's function, which therefore does not depend on a
            // local of Start.
            Engine::Scenes().Define("Start", [=, this](Engine::World& world) {
                auto& initializer = world.Create<TesselInitializer>("TesselInitializer", wiring);
                initializer.OnInitialized.Subscribe(initializer, [this] { trace += '|'; });
            });
        });
        run.RunFor(1s);
    }

    std::vector<std::string> CrashKeys() const { return run.Calls("Crashlytics", "SetCustomKey"); }
};

TEST_F(Initializer, WaitsForFirebaseThenStartsTheModulesInTwoPassesAndReportsTheLaunch)
{
    Add("A");
    Add("B", TesselInitializer::Pass::Second);
    Add("C");
    isConsentAnswered = false;
    Start([] {
        AppDeclinationManager::Required().EnableAsynchronousInitialization = true;
        Platform::DesktopDevice::Current().Script("FirebaseApp.CheckDependencies", Platform::Conduct::Late);
    });
    // The second that Start runs is shorter than the late answer, so no module may have begun.
    EXPECT_EQ(trace, "");

    run.RunFor(Platform::DesktopDevice::LateDelay);
    // B was added between A and C but belongs to the second pass, which starts only after the
    // announcement.
    EXPECT_EQ(trace, "AC|B");
    EXPECT_FALSE(TesselInitializer::Instance()->CanProceedToGameplay());
    // The modules are done, but gameplay stays closed and the prompt is held back until consent is
    // answered; one frame is then enough.
    isConsentAnswered = true;
    run.Step();
    EXPECT_EQ(trace, "AC|B?");
    EXPECT_TRUE(TesselInitializer::Instance()->CanProceedToGameplay());

    EXPECT_THAT(CrashKeys(), IsSupersetOf({R"(["ts-version","3.2.0"])", R"(["ts-launch","FirstLaunch"])"}));
    EXPECT_THAT(CrashKeys(), Not(Contains(HasSubstr("ts-errors"))));
    EXPECT_THAT(run.Calls("FirebaseAnalytics", "SetUserProperty"), Contains(R"(["first_install_version","1.4.2"])"));
}

TEST_F(Initializer, AModuleThatFailsIsReportedAndBlocksNobody)
{
    modules = {{.Name = "FileCache",
                .CreateInstance = FileCache::CreateInstance,
                .Initialize = [] { FileCache::Instance()->Initialize(std::make_shared<TimeProviderMock>()); }},
               {.Name = "Off", .Initialize = [] { throw DisableModuleException(); }}};
    Add("A");
    // An index that cannot be read makes the file cache fail with a real error, in contrast to
    // Off, which disables itself.
    run.Disk->Write("/data/cache/TesselCache/index.json", "garbage");
    Start();

    EXPECT_EQ(trace, "?A|");
    EXPECT_EQ(FileCache::Instance()->GetStatus(), ModuleStatus::Error);
    EXPECT_TRUE(run.Logged("FileCache initialization error: "));
    // Only the real failure is logged as an exception, while the error key names both modules with
    // their status.
    EXPECT_THAT(run.Calls("Crashlytics", "LogException"), ElementsAre(HasSubstr("FileCache initialization")));
    EXPECT_THAT(CrashKeys(), Contains(R"(["ts-errors","FileCache: Error, Off: Disabled"])"));
}

TEST_F(Initializer, ASecondStartRetriesOnlyWhatIsNeitherReadyNorDisabled)
{
    int flakyCalls = 0;
    Add("A");
    modules.push_back({.Name = "Flaky", .Initialize = [&] {
                           trace += 'F';
                           if (++flakyCalls == 1)
                               throw std::runtime_error("not yet");
                       }});
    modules.push_back({.Name = "Off", .Initialize = [this] {
                           trace += 'O';
                           throw DisableModuleException();
                       }});
    Start([] { Platform::DesktopDevice::Current().Script("FirebaseApp.CheckDependencies", Platform::Conduct::Late); });
    // Called while the first start still waits for the late dependency check, so both starts
    // proceed after it. The first runs A, F and O, the second only F, since A is ready and Off is
    // disabled.
    TesselInitializer::Instance()->Initialize();
    run.RunFor(Platform::DesktopDevice::LateDelay);

    EXPECT_EQ(trace, "??AFO|F|");
    EXPECT_EQ(run.CountLogged("InitializeModule A"), 1);
    EXPECT_EQ(run.CountLogged("InitializeModule Flaky"), 2);
    EXPECT_EQ(run.CountLogged("InitializeModule Off"), 1);
    EXPECT_THAT(CrashKeys(), Contains(R"(["ts-errors","Flaky: Error, Off: Disabled"])"));
    // The second report no longer names Flaky, which succeeded on its second call.
    EXPECT_THAT(CrashKeys(), Contains(R"(["ts-errors","Off: Disabled"])"));
}

TEST_F(Initializer, AFailedFactoryIsReportedAgainWhenItsModuleCannotStartWithoutIt)
{
    modules.push_back({.Name = "Broken",
                       .CreateInstance = []() -> IModuleStatus& { throw std::runtime_error("no instance"); },
                       .Initialize =
                           [this] {
                               // Reached although the factory threw: a failed factory does not
                               // keep the module from being started. Hence two logged exceptions,
                               // but a single entry under the error key.
                               trace += 'b';
                               throw std::runtime_error("needs its instance");
                           }});
    Add("A");
    Start();

    EXPECT_EQ(trace, "?bA|");
    EXPECT_THAT(run.Calls("Crashlytics", "LogException"),
                ElementsAre(HasSubstr("Broken initialization"), HasSubstr("Broken initialization")));
    EXPECT_THAT(CrashKeys(), Contains(R"(["ts-errors","Broken: Error"])"));
}

TEST_F(Initializer, AMissingAppConfigurationStopsTheRegistration)
{
    Add("A");
    // Overriding with nothing makes the resource absent. The registration then ends with an
    // exception that the initializer keeps, and neither A nor the prompt gets its turn.
    Start([] { Engine::Resources::Override("AppDeclinations/Android.json", std::nullopt); });
    EXPECT_THAT(run.TakeUncaught(), Contains(HasSubstr("no configuration")));
    EXPECT_TRUE(TesselInitializer::Instance()->GetException());
    EXPECT_FALSE(TesselInitializer::Instance()->ModulesCollected());
    EXPECT_EQ(trace, "");
}

} // namespace
