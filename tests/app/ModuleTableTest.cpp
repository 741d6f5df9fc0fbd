#include "Tessel/startup/TesselInitializer.h"
#include "support/app/AppRun.h"

namespace
{

using namespace Tessel;

TEST(ModuleTable, OneStartInitializesEveryModuleOnceAndInOrder)
{
    Testing::AppRun run;
    run.Build.isDevelopmentBuild = true;
    run.Launch();
    ASSERT_TRUE(run.RunUntil(Testing::AppRun::HasPassedGate));
    run.RunFor(std::chrono::seconds(10));

    const std::string prefix = "InitializeModule ";
    std::vector<std::string> started;
    for (const std::string& line : run.LogLines())
        if (const auto at = line.find(prefix); at != std::string::npos)
            started.push_back(line.substr(at + prefix.size()));
    EXPECT_THAT(started,
                testing::ElementsAre("ANRWatchCat", "InAppUpdates", "OnlineTime", "NativeSharing", "Native logger",
                                     "FileCache", "WebResources", "AppRating", "FacebookManager", "DefaultFrameworks",
                                     "Analytics", "LocalNotifications", "DataCloud", "Inventory", "Store", "Sharing",
                                     "CrossPromo", "CustomEventLib", "Ads", "AiLogger"));

    ASSERT_NE(TesselInitializer::Instance(), nullptr);
    for (const auto* module : TesselInitializer::Instance()->AllModules())
        EXPECT_EQ(module->GetStatus(), ModuleStatus::Ready) << module->Name;
}

} // namespace
