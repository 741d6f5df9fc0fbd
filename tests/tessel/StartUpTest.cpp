/*
 * Exercises what happens around the start of the app: recognising the kind of launch from stored
 * records, version parsing, per-platform settings, logging, module status and singletons. Most
 * tests launch a run with a fixed clock and build, change one fact about the build, device or
 * storage, and read the result back through the public classes. Several go through steps that
 * build on each other, since state lasts from one launch to the next or until the run quits, so
 * their order must be kept.
 */
#include "Tessel/config/AlternateIosAppIcon.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/config/Version.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/installation/InstallationInfo.h"
#include "Tessel/persistence/DataCache.h"
#include "Tessel/services/IDebugMenuController.h"
#include "Tessel/startup/Module.h"
#include "Tessel/startup/TesselInitializer.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Resources.h"
#include "engine/stage/Texture.h"
#include "support/TestRun.h"

#include <gmock/gmock.h>

namespace
{

using namespace Tessel;
using Engine::Prefs;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Installation, TellsTheKindOfEachLaunch)
{
    Testing::LaunchedRun run;
    EXPECT_EQ(InstallationInfo::InfoString(), "Launch Type: FirstLaunch\n\n#1. v1.4.2 at 2026-03-04 12:00:00\n");
    EXPECT_EQ(Prefs().GetString("inst_info_installed_version"), "MS40LjI=");
    EXPECT_EQ(Prefs().GetString("inst_info_version_history"), "WyIxLjQuMiJd");
    EXPECT_THAT(DataCache::GetIdsList()->Ids, SizeIs(3));

    // Each launch is judged against the record left by the one before, so the rows cannot be
    // reordered. The unchanged version gives a normal launch with no earlier version, shown as
    // 0.0. "1.5" has no third number and ranks below "1.5.0", so the last launch is a downgrade.
    const std::tuple<const char*, LaunchTypes, const char*> launches[] = {{"1.4.2", LaunchTypes::Normal, "0.0"},
                                                                          {"1.5.0", LaunchTypes::Updated, "1.4.2"},
                                                                          {"1.5", LaunchTypes::Downgraded, "1.5.0"}};
    for (const auto& [version, type, previous] : launches)
    {
        run.Build.version = version;
        run.Launch();
        EXPECT_EQ(InstallationInfo::LaunchType(), type) << version;
        EXPECT_EQ(InstallationInfo::PreviousVersion().ToString(), previous);
    }
}

TEST(Installation, MakesTheBestOfOldAndUnreadableRecords)
{
    struct Case
    {
        std::map<std::string, std::string> stored;
        std::string info;
    };
    const std::string now = "v1.4.2 at 2026-03-04 12:00:00\n";
    // An old record with an install date yields an entry for v0.0.1 and makes the launch an
    // update. Broken JSON or an unreadable version alone counts as a first launch. If the history
    // still names 1.4.2, the launch is normal, and its entry shows no time as none was stored. A
    // run time out of range costs the old entry but not the knowledge that 1.0 was installed.
    const Case cases[] = {
        {{{"custom_event_lib_data", R"({"InstalationDate":"2020-01-02T03:04:05Z","Other":1})"}},
         "Updated\n\n#1. v0.0.1 at 2020-01-02 03:04:05\n#2. " + now},
        {{{"custom_event_lib_data", "{"}}, "FirstLaunch\n\n#1. " + now},
        {{{"inst_info_installed_version", "?"}}, "FirstLaunch\n\n#1. " + now},
        {{{"inst_info_installed_version", "?"}, {"inst_info_version_history", R"(["1.4.2"])"}},
         "Normal\n\n#1. v1.4.2\n"},
        {{{"inst_info_installed_version", "1.0"},
          {"inst_info_version_history", R"(["1.0"])"},
          {"inst_info_first_run_history", "[9000000000000000000]"}},
         "Updated\n\n#1. " + now},
    };
    for (const Case& each : cases)
    {
        // A new run for each case keeps the records of one from reaching the next. They are
        // written from within Launch, so that the start-up finds them already in place.
        Testing::TestRun run;
        run.Launch([&] {
            for (const auto& [key, text] : each.stored)
                DataCache::SaveString(key, text, false);
        });
        EXPECT_EQ(InstallationInfo::InfoString(), "Launch Type: " + each.info);
    }
}

TEST(CustomVersionConverter, ReadsUpToThreeNumbers)
{
    // Reads a version from JSON and writes it back, so one string shows both directions.
    const auto roundTrip = [](const char* json) {
        return Engine::ToJsonText(Engine::FromJsonText<std::optional<VersionNumber>>(json));
    };
    // A lone number is filled up to two parts. Four parts give null without an exception, whereas
    // a part that is no number, or a JSON value that is no string, throws.
    EXPECT_EQ(roundTrip(R"("3")"), R"("3.0")");
    EXPECT_EQ(roundTrip(R"("3.1.4")"), R"("3.1.4")");
    EXPECT_EQ(roundTrip(R"("3.1.4.1")"), "null");
    EXPECT_THROW(roundTrip(R"("3.x")"), Engine::JsonError);
    EXPECT_THROW(roundTrip("3"), Engine::JsonError);
}

TEST(AppDeclination, TabletIdsReplaceOnlyWhatTheyGiveAndOnlyWithTheFlag)
{
    // Mrec is given for phones only, so it must fall back to the phone id even after the flag is
    // set.
    OverridableAdUnitIds ids{._phoneIds = {.Footer = "phone", .Mrec = "phone"}, ._tabletIds = {.Footer = "tablet"}};
    EXPECT_EQ(ids.Resolved().Footer, "phone");
    ids._shouldOverrideForTablets = true;
    EXPECT_EQ(ids.Resolved().Footer, "tablet");
    EXPECT_EQ(ids.Resolved().Mrec, "phone");
}

TEST(AppDeclination, AnswersOnlyForItsPlatformAndChecksAnIconsSize)
{
    Testing::LaunchedRun run;
    const AdsData& ads = AppDeclinationManager::Required().Ads;
    EXPECT_EQ(ads.Get(AdsMediationType::Max), &ads.Max);
    EXPECT_EQ(ads.Get(AdsMediationType::None), nullptr);

    Engine::Resources::Override("wide.png", Engine::Texture(4, 2).EncodePng());
    std::string error;
    // The checks run in the order name, image, size: the first row has both an empty name and an
    // image of the wrong size, and the name is what gets reported.
    const std::pair<AlternateIosAppIcon, std::string> icons[] = {
        {{"", "wide.png"}, "Name is null or empty"},
        {{"Gold", "missing.png"}, "Image is null"},
        {{"Gold", "wide.png"}, "Wrong image size, current: 2x4,expected: 1024x1024"},
    };
    for (const auto& [icon, expected] : icons)
    {
        EXPECT_FALSE(icon.IsValid(error));
        EXPECT_EQ(error, expected);
    }

    // Overriding a resource with nullopt makes it count as absent. The version is then empty and
    // the failure is logged, but nothing is thrown.
    Engine::Resources::Override("tessel-version.txt", std::nullopt);
    EXPECT_EQ(Version::Get(), "");
    EXPECT_TRUE(run.Logged("Can't Read Tessel Version File"));

    // On a platform without settings the optional accessor returns null, while Required throws.
    // This stands last because the checks above need the settings of the original platform.
    Engine::Runtime::Current().GetDeviceFacts().platform = Engine::RuntimePlatform::Other;
    EXPECT_EQ(AppDeclinationManager::AppDeclination(), nullptr);
    EXPECT_THROW(AppDeclinationManager::Required(), std::runtime_error);
}

TEST(Debug, TheLogFollowsQaAccessButBreadcrumbsDoNot)
{
    // Denies access throughout; the log is opened later only by raising the event that this object
    // inherits.
    struct NoAccess : IDebugMenuController
    {
        bool IsEnabled() override { return false; }
        void OnMenuOpenAttempt() override {}
    } access;
    Testing::LaunchedRun run;
    Debug::Initialize(access);
    Debug::SetBreadcrumbsOnTopOfLogs(true);
    Debug::Log("before the switch");
    Debug::SetBreadcrumbsEnabled(true);
    Debug::LogError("error");
    Debug::LogWarning("warning");
    Debug::LogFormat("{}", "format");
    Debug::LogBreadcrumb(access, "Member");
    // The log stays empty while access is denied. Breadcrumbs flow regardless, but just for the
    // error and the explicit breadcrumb: the warning and the formatted text leave none, nor does
    // the line logged before breadcrumbs were enabled.
    EXPECT_THAT(run.LogLines(), IsEmpty());
    EXPECT_THAT(run.Calls("Crashlytics", "Log"),
                ElementsAre(R"(["error"])", testing::EndsWith(R"(NoAccess Member"])")));

    // The raised value is what counts: IsEnabled still returns false, yet the log opens.
    access.OnStatusChanged.Raise(true);
    Debug::Log("text", std::nullopt, "Context");
    // Constructing the exception is enough to log it; it need not be thrown.
    HandledException(std::runtime_error("inner"), typeid(TesselInitializer), "why");
    EXPECT_THAT(
        run.LogLines(),
        ElementsAre(
            "[<b>Context</b>]: <color=#808080FF>text</color>",
            "Handled Exception: Tessel.TesselInitializer Message: why InnerException: std.runtime_error: inner"));
}

struct Probe : Module<Probe>
{
};

// Claims its status for itself, which makes SetStatusFromOutside refuse.
struct Internal : Module<Internal>
{
    bool UseInternalStatus() const override { return true; }
};

TEST(ModuleStatus, ReadinessAndColoursFollowTheStatus)
{
    struct Case
    {
        ModuleStatus status;
        bool isReady;
        bool isFinished;
        std::string colored;
    };
    // Ready and finished are separate questions. A warning counts as both, while an error or a
    // disabled module is finished without being ready, so code that waits for the finish must
    // still ask whether the module is ready. Disabled is the one status without a colour.
    const Case cases[] = {
        {ModuleStatus::WaitingInitialization, false, false, "<color=#FFFF62FF>WaitingInitialization</color>"},
        {ModuleStatus::Initializing, false, false, "<color=#6CFFFDFF>Initializing</color>"},
        {ModuleStatus::Ready, true, true, "<color=#61FF72FF>Ready</color>"},
        {ModuleStatus::Error, false, true, "<color=#FF7862FF>Error</color>"},
        {ModuleStatus::Warning, true, true, "<color=#FFFF62FF>Warning</color>"},
        {ModuleStatus::Disabled, false, true, "Disabled"},
    };
    Testing::LaunchedRun run;
    Probe& probe = Probe::CreateInstance();
    for (const Case& each : cases)
    {
        probe.SetStatusFromOutside(each.status);
        EXPECT_EQ(probe.IsReady(), each.isReady) << each.colored;
        EXPECT_EQ(probe.InitializationFinished(), each.isFinished) << each.colored;
        EXPECT_EQ(probe.CanStartInitializeProcess(), each.status == ModuleStatus::WaitingInitialization);
        EXPECT_EQ(ModuleStatusHelper::ToStringColored(each.status), each.colored);
        if (each.status == ModuleStatus::Ready)
            EXPECT_NO_THROW(ModuleStatusHelper::AssertReadyStatus(probe));
        else
            EXPECT_THROW(ModuleStatusHelper::AssertReadyStatus(probe), ModuleNotInitializedException);
    }

    Internal& internal = Internal::CreateInstance();
    EXPECT_THAT([&] { internal.SetStatusFromOutside(ModuleStatus::Ready); },
                testing::ThrowsMessage<std::logic_error>(
                    "Cannot do SetStatusFromOutside. Module Internal uses UseInternal Status"));
    // The refused call must leave the status untouched.
    EXPECT_EQ(internal.GetStatus(), ModuleStatus::WaitingInitialization);
    EXPECT_STREQ(HandledException(nullptr, nullptr, "").what(), "Handled Exception: null/static object");
}

struct InScene : SingletonComponent<InScene>
{
    int awoken = 0;
    void OnAwake() override { ++awoken; }
};

struct ForTheRun : PersistentSingletonComponent<ForTheRun>
{
    int awoken = 0;
    void OnAwake() override { ++awoken; }
};

struct Counter : Module<Counter>
{
    int created = 0;
    void OnInstanceCreated() override { ++created; }
};

TEST(Singletons, ExistOnceAndBelongToTheRun)
{
    Testing::LaunchedRun run;
    // Handles are used instead of references because they turn null when their component is
    // destroyed, which is how the loss of the second one is seen.
    const Engine::Handle first = &Engine::Scenes().Create<InScene>("first");
    const Engine::Handle second = &Engine::Scenes().Create<InScene>("second");
    // The duplicate is never awoken, but it goes away only with the next step, so it can still be
    // read here.
    EXPECT_EQ(second->awoken, 0);
    run.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(InScene::Instance(), first.Get());

    const Engine::Handle placed = &Engine::Scenes().Create<ForTheRun>("placed");
    // UnsafeInstance does not look for a placed component, so it is null until Instance has found
    // it. Finding it awakes it once; the second call to Instance does not do so again.
    EXPECT_EQ(ForTheRun::UnsafeInstance(), nullptr);
    EXPECT_EQ(ForTheRun::Instance(), placed.Get());
    EXPECT_EQ(ForTheRun::Instance()->awoken, 1);

    // The second call returns the existing module, so the creation hook has run once.
    Counter::CreateInstance();
    EXPECT_EQ(Counter::CreateInstance().created, 1);
    EXPECT_EQ(Counter::Instance()->GetObject().GetName(), "Tessel - Counter");
    EXPECT_THROW(ModuleStatusHelper::AssertReadyStatus(*Counter::Instance()), ModuleNotInitializedException);

    // Quitting clears even the persistent singleton, and the next launch must not see instances of
    // the run before.
    Engine::Runtime::Current().Quit();
    EXPECT_EQ(ForTheRun::Instance(), nullptr);
    run.Launch();
    EXPECT_EQ(InScene::Instance(), nullptr);
    EXPECT_EQ(Counter::Instance(), nullptr);
}

} // namespace
