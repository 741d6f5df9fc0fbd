/*
 * Starts the app's modules through a real initializer and reads back their state, their log lines
 * and the calls recorded for Crashlytics. The run goes from launch to ten seconds of running, and
 * every expectation looks at what that single start left behind.
 */
#include "Tessel/Modules/Inventory/Inventory.h"
#include "Tessel/Modules/Store/IStore.h"
#include "Tessel/persistence/DataCacheLite.h"
#include "Tessel/startup/TesselInitializer.h"
#include "app/ModuleTable.h"
#include "qa/pages/MainPage.h"
#include "support/BackEndRun.h"

namespace
{

using namespace Tessel;

TEST(DataModules, StartWithoutAnyRemoteSection)
{
    Testing::BackEndRun run;
    run.Launch();
    // The app contributes its module table; the other two callbacks are stubs, one answering true
    // and one doing nothing.
    const TesselInitializer::Wiring wiring{Canasta::RegisterModules, [] { return true; }, [] {}};
    auto& initializer = Engine::Scenes().CreatePersistentObject("Start-up").Add<TesselInitializer>(wiring);
    run.RunFor(std::chrono::seconds(10));

    std::vector<std::string> ready;
    for (const auto* module : initializer.AllModules())
    {
        if (module->GetStatus() == ModuleStatus::Ready)
            ready.push_back(module->Name);
        // The app's configuration asks for no platform cloud, which the QA menu notes beside the store.
        if (module->Name == "DataCloud")
        {
            // This runs only if a DataCloud module is listed. The superset below requires that
            // name among the ready ones, so the check cannot be skipped unnoticed.
            EXPECT_THAT(MainPage::GetModuleInfo(*module),
                        testing::AllOf(testing::HasSubstr("Ready"), testing::HasSubstr(" NativeCloud Disabled")));
        }
    }
    // A superset match ignores order and lets further modules become ready without breaking the
    // test.
    EXPECT_THAT(ready, testing::IsSupersetOf({"FacebookManager", "DefaultFrameworks", "Analytics", "DataCloud",
                                              "Inventory", "Store", "CustomEventLib"}));
    EXPECT_THAT(run.Calls("Crashlytics", "Log"), testing::IsSupersetOf({R"(["FB init SUCCESS"])", R"(["Dtf init"])",
                                                                        R"(["Anltcs init"])", R"(["Cel init"])"}));
    EXPECT_TRUE(run.Logged("[INV] Key `InventoryConfig` not found"));
    EXPECT_TRUE(run.Logged("[STOR] Key `StoreConfig` not found"));
    EXPECT_NE(Store::Instance(), nullptr);
    EXPECT_FALSE(DataCacheLite::HasData(Inventory::DataKey));
}

} // namespace
