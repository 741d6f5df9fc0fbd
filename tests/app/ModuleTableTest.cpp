/*
 * Starts the app once in each of two modes and compares the order in which the log names the
 * modules with a fixed list. The lists are exact, so a module that is added, dropped, moved or
 * started twice fails here and has to be entered in both.
 */
#include "Tessel/config/AppDeclination.h"
#include "Tessel/startup/TesselInitializer.h"
#include "support/app/AppRun.h"

namespace
{

using namespace Tessel;
using testing::ElementsAre;

/// The modules in the order in which one start initialized them.
std::vector<std::string> StartOnce(Testing::AppRun& run, bool isAsynchronous)
{
    // A development build has its log switched on, and the order is read from that log.
    run.Build.isDevelopmentBuild = true;
    run.Launch([=] { AppDeclinationManager::Required().EnableAsynchronousInitialization = isAsynchronous; });
    EXPECT_TRUE(run.RunUntil(Testing::AppRun::HasPassedGate));
    // Modules may still start after the gate has been passed, so the run goes on before the log is
    // read.
    run.RunFor(std::chrono::seconds(10));

    const std::string prefix = "InitializeModule ";
    std::vector<std::string> started;
    for (const std::string& line : run.LogLines())
        if (const auto at = line.find(prefix); at != std::string::npos)
            started.push_back(line.substr(at + prefix.size()));

    EXPECT_NE(TesselInitializer::Instance(), nullptr);
    for (const auto* module : TesselInitializer::Instance()->AllModules())
        EXPECT_EQ(module->GetStatus(), ModuleStatus::Ready) << module->Name;
    return started;
}

TEST(ModuleTable, OneStartInitializesEveryModuleOnceAndInOrder)
{
    Testing::AppRun run;
    EXPECT_THAT(StartOnce(run, false),
                ElementsAre("ANRWatchCat", "InAppUpdates", "OnlineTime", "NativeSharing", "Native logger", "FileCache",
                            "WebResources", "AppRating", "FacebookManager", "DefaultFrameworks", "Analytics",
                            "LocalNotifications", "DataCloud", "Inventory", "Store", "Sharing", "CrossPromo",
                            "CustomEventLib", "Ads", "AiLogger"));
}

// Store, Sharing, CrossPromo and Ads keep their order among themselves but move behind
// CustomEventLib and AiLogger, which no longer have to wait for them.
TEST(ModuleTable, ASecondPassStartsTheStoreSharingPromotionAndAdsLast)
{
    Testing::AppRun run;
    EXPECT_THAT(StartOnce(run, true),
                ElementsAre("ANRWatchCat", "InAppUpdates", "OnlineTime", "NativeSharing", "Native logger", "FileCache",
                            "WebResources", "AppRating", "FacebookManager", "DefaultFrameworks", "Analytics",
                            "LocalNotifications", "DataCloud", "Inventory", "CustomEventLib", "AiLogger", "Store",
                            "Sharing", "CrossPromo", "Ads"));
    EXPECT_TRUE(TesselInitializer::Instance()->AsyncInitialized());
}

} // namespace
