#include "Tessel/device/DeviceApps.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/UnwrittenFiles.h"
#include "platform/android/AndroidBridge.h"
#include "platform/desktop/DataFolderLock.h"
#include "platform/desktop/StartError.h"
#include "platform/desktop/ui/SystemUi.h"
#include "support/Obstacles.h"
#include "support/TestRun.h"

#include <QTemporaryDir>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <thread>

namespace
{

using namespace Platform;
using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(DeviceProfile, BuildsOnItsBaseAndGivesPixelsCountedFromTheBottom)
{
    const auto profile =
        DeviceProfile::FromJson(Engine::ParseJson(R"({"base": "qa", "country": "DE", "online": false})"));
    EXPECT_EQ(profile.ads, "fill");
    EXPECT_EQ(profile.country, "DE");
    EXPECT_EQ(profile.language, "en");

    const Engine::DeviceFacts facts = profile.ToFacts();
    EXPECT_EQ(facts.screen.safeArea, (Engine::Rect{0, 0, 1030, 2150}));
    EXPECT_THAT(facts.screen.cutouts, ElementsAre(Engine::Rect{490, 2160, 50, 50}));
    EXPECT_EQ(facts.reachability, Engine::Reachability::NotReachable);
}

TEST(DeviceProfile, RefusesNonsense)
{
    for (const char* json : {"[]", R"({"base": "watch"})", R"({"screen": {"width": 0}})", R"({"density": "high"})",
                             R"({"ads": "maybe"})", R"({"safeInsets": {"top": 700}})", R"({"remoteConfig": 1})"})
        EXPECT_THROW(DeviceProfile::FromJson(Engine::ParseJson(json)), std::runtime_error) << json;
    EXPECT_THROW(DeviceProfile::Load("missing.json"), ProfileError);
}

// What a service keeps is read from a plain file only, so that a FIFO at its name reads at once as a new record, and
// is written into the data folder only, so that a link in place of the device's folder is replaced, never written
// through.
TEST(DesktopDevice, KeepsTheStateOfItsServicesInTheDataFolderWhateverHasTheirNames)
{
    const Engine::Json fetched{{"fetched", true}};
    const auto keep = [&](const Engine::Path& data) {
        Testing::TestRun run;
        run.DiskFolder = data;
        run.Launch();
        DesktopDevice& device = DesktopDevice::Current();
        EXPECT_EQ(device.LoadState<Engine::Json>("RemoteConfig"), Engine::Json());
        device.SaveState("RemoteConfig", fetched);
        EXPECT_EQ(device.LoadState<Engine::Json>("RemoteConfig"), fetched);
    };
    for (const auto& [kind, holdsSomething, make, isWhole] : Testing::Obstacles())
    {
        SCOPED_TRACE(kind);
        const QTemporaryDir scratch;
        const Engine::Path data(scratch.path().toStdString());
        make(data / "device" / "RemoteConfig.json");
        keep(data);
    }

    const QTemporaryDir scratch;
    const Engine::Path data = Engine::Path(scratch.path().toStdString()) / "data";
    const Engine::Path elsewhere = Engine::Path(scratch.path().toStdString()) / "elsewhere";
    std::filesystem::create_directories(data);
    std::filesystem::create_directory(elsewhere);
    std::filesystem::create_directory_symlink(elsewhere, data / "device");
    keep(data);
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
    EXPECT_FALSE(std::filesystem::is_symlink(data / "device"));

    // Another player's record, linked in, is neither read nor written through.
    std::filesystem::remove_all(data / "device");
    Engine::DiskFileSystem().Write(elsewhere / "RemoteConfig.json", R"({"another player's": true})");
    std::filesystem::create_directory(data / "device");
    std::filesystem::create_symlink(elsewhere / "RemoteConfig.json", data / "device" / "RemoteConfig.json");
    keep(data);
    EXPECT_EQ(Engine::DiskFileSystem().Read(elsewhere / "RemoteConfig.json"), R"({"another player's": true})");
}

// A data folder moved away under a running app is made again at the next write, whichever file that is, and holds all
// that the run holds in the frame after: a kill then loses none of it, a refusal of the form above all.
TEST(DesktopDevice, WritesEveryRecordIntoADataFolderMadeAgain)
{
    const Engine::Json refusal{{"status", "Obtained"}, {"allowsPersonalisedAds", false}};
    const std::pair<const char*, std::function<void()>> firstWrites[] = {
        {"the preferences",
         [] {
             Engine::Prefs().SetInt("Changed", 2);
             Engine::Prefs().Save();
         }},
        {"a device record",
         [] {
             DesktopDevice::Current().SaveState("RemoteConfig", Engine::Json{{"fetched", 2}});
         }},
    };
    for (const auto& [firstWrite, write] : firstWrites)
    {
        SCOPED_TRACE(firstWrite);
        const QTemporaryDir scratch;
        const Engine::Path data = Engine::Path(scratch.path().toStdString()) / "data";
        const auto lock = DataFolderLock::Claim(data);
        Testing::TestRun run;
        run.DiskFolder = data;
        run.FolderHold = lock.get();
        run.Launch();
        DesktopDevice::Current().SaveState("UmpConsent", refusal);
        DesktopDevice::Current().SaveState("RemoteConfig", Engine::Json{{"fetched", 1}});
        Engine::Prefs().SetInt("Kept", 1);
        Engine::Prefs().Save();

        std::filesystem::rename(data, data.parent_path() / "moved");
        write();
        run.Step();
        const auto stored = [](const Engine::Path& file) {
            const Engine::DiskFileSystem disk;
            return disk.Exists(file) ? disk.Read(file) : "(none)";
        };
        EXPECT_EQ(stored(data / "device" / "UmpConsent.json"), Engine::ToJsonText(refusal));
        EXPECT_NE(stored(data / "device" / "RemoteConfig.json"), "(none)");
        EXPECT_THAT(stored(data / "preferences.json"), testing::HasSubstr("Kept"));
        EXPECT_TRUE(std::filesystem::is_regular_file(data / "lock"));
    }
}

// What stands in for another app is the device's own word, so it speaks the device's language, as its alerts do.
TEST(DesktopDevice, SpeaksInItsOwnLanguageWhereAnotherAppWouldOpen)
{
    struct Case
    {
        const char* language;
        const char* storePage;
        const char* app;
        const char* link;
    };
    for (const auto& [language, storePage, app, link] : {
             Case{"en", "The store page of com.other would open here.", "com.other would open here.",
                  "Another app would open market://x"},
             Case{"fr", "La page de com.other dans la boutique s’ouvrirait ici.", "com.other s’ouvrirait ici.",
                  "Une autre application ouvrirait market://x"},
         })
    {
        SCOPED_TRACE(language);
        const Testing::LaunchedRun run(
            fmt::format(R"({{"language": "{}", "installedApps": ["com.other"]}})", language));
        Tessel::PackageManager::LaunchStoreForApp("com.other");
        EXPECT_EQ(SystemUi::Current().GetNotice(), storePage);
        EXPECT_TRUE(Tessel::PackageManager::LaunchApp("com.other"));
        EXPECT_EQ(SystemUi::Current().GetNotice(), app);
        EXPECT_TRUE(Engine::OpenUrl("market://x"));
        EXPECT_EQ(SystemUi::Current().GetNotice(), link);
    }
}

// The journal is written through what was opened at the start, so that a link put in its place later leads none of
// it into a file that matters.
TEST(AndroidBridge, CallsByNameAndJournalsWhatLeavesTheApp)
{
    const Testing::LaunchedRun run;
    const QTemporaryDir scratch;
    const Engine::Path journal = Engine::Path(scratch.path().toStdString()) / "journal",
                       moved = journal.parent_path() / "journal.old", kept = journal.parent_path() / "save.json";
    Engine::DiskFileSystem disk;
    disk.Write(kept, "{}");
    DesktopDevice::Current().WriteJournalTo(Engine::AppendedFile(journal));
    Android().DefineClass("a.Adder").Define("add", [](const std::vector<int>& terms, const AndroidRef& listener) {
        listener->Call("onSum", terms.at(0) + terms.at(1));
        return "done";
    });
    int sum = 0;
    const AndroidRef listener = MakeProxy("a.IListener");
    listener->Define("onSum", [&](int value) { sum = value; });

    const std::string line = R"({"service":"a.Adder","call":"add","args":[[2,3],"a.IListener"]})"
                             "\n";
    EXPECT_EQ(Android().Class("a.Adder").Call<std::string>("add", std::vector{2, 3}, listener), "done");
    EXPECT_EQ(sum, 5);
    EXPECT_EQ(disk.Read(journal), line);
    std::filesystem::rename(journal, moved);
    std::filesystem::create_symlink(kept, journal);
    Android().Class("a.Adder").Call<std::string>("add", std::vector{2, 3}, listener);
    EXPECT_EQ(disk.Read(moved), line + line);
    EXPECT_EQ(disk.Read(kept), "{}");

    EXPECT_THROW(Android().Class("a.Missing"), AndroidException);
    EXPECT_THROW(Android().Class("a.Adder").Call("add"), AndroidException);
    EXPECT_THROW(Android().Class("a.Adder").Call("add", "text", listener), AndroidException);
}

TEST(DesktopDeviceThreads, AnswersLaterOnThePluginThreadAsScripted)
{
    const std::tuple<Conduct, std::string, std::string> cases[] = {{Conduct::Prompt, "+", "+"},
                                                                   {Conduct::Fail, "-", "-"},
                                                                   {Conduct::Hang, "", ""},
                                                                   {Conduct::Late, "", "+"},
                                                                   {Conduct::Twice, "++", "++"}};
    for (const auto& [conduct, soon, eventually] : cases)
    {
        Testing::LaunchedRun run;
        std::string answers;
        DesktopDevice::Current().Script("Ads.Load", conduct);
        DesktopDevice::Current().Answer("Ads.Load", AnswerThread::Plugin, [&](bool success) {
            EXPECT_FALSE(Engine::Runtime::Current().IsMainThread());
            answers += success ? '+' : '-';
        });
        EXPECT_EQ(answers, "");
        run.Step();
        EXPECT_EQ(answers, soon);
        run.RunFor(DesktopDevice::LateDelay);
        EXPECT_EQ(answers, eventually);
    }
}

// A consent answer that the disk refuses must not be asked for again at the next start, once the disk has room.
TEST(DesktopDeviceState, AStateThatTheDiskRefusedReadsAsSavedAndIsWrittenOnceItCanBe)
{
    using Engine::Runtime;
    const auto answer = [](int number) { return Engine::Json{{"answer", number}}; };
    const std::tuple<const char*, std::function<void(Testing::TestRun&)>, int> cases[] = {
        {"a while", [](Testing::TestRun& run) { run.RunFor(Engine::WriteRetryPeriod); }, 2},
        {"pause", [](Testing::TestRun&) { Runtime::Current().SetPaused(true); }, 2},
        {"focus loss", [](Testing::TestRun&) { Runtime::Current().SetFocused(false); }, 2},
        {"quit", [](Testing::TestRun& run) { run.Quit(); }, 2},
        {"a newer answer",
         [&](Testing::TestRun& run) {
             DesktopDevice::Current().SaveState("Consent", answer(3));
             run.RunFor(Engine::WriteRetryPeriod);
         },
         3},
    };
    for (const auto& [moment, then, expected] : cases)
    {
        SCOPED_TRACE(moment);
        Testing::LaunchedRun run;
        const Engine::Path file = Engine::DataFolder() / "device" / "Consent.json";
        run.Disk->FailAt(run.Disk->CountOperations(), 1'000'000);
        DesktopDevice::Current().SaveState("Consent", answer(1));
        DesktopDevice::Current().SaveState("Consent", answer(2));
        run.RunFor(Engine::WriteRetryPeriod);
        EXPECT_EQ(DesktopDevice::Current().LoadState<Engine::Json>("Consent"), answer(2));
        EXPECT_FALSE(run.Disk->Exists(file));
        EXPECT_EQ(Engine::Unwritten().Summary(), "could not keep /data/device/Consent.json: No space left on device");

        run.Disk->FailAt(0, 0);
        then(run);
        ASSERT_TRUE(run.Disk->Exists(file));
        EXPECT_EQ(Engine::ParseJson(run.Disk->Read(file)), answer(expected));
        if (moment != std::string_view("quit"))
        {
            EXPECT_EQ(Engine::Unwritten().Summary(), std::nullopt);
        }
    }
}

// What a service kept is read while this copy holds the data folder, so that neither the folder removed since nor
// another player's put in its place changes what the service has, nor what it writes back.
TEST(DesktopDeviceState, AServiceHasWhatItKeptWhenTheRunBeganWhateverHasTheNameSince)
{
    const auto answer = [](int number) { return Engine::Json{{"answer", number}}; };
    const Engine::Path file = "/data/device/Zendesk.json";
    const std::tuple<const char*, bool, std::function<void(Testing::TestRun&)>> cases[] = {
        {"removed", true, [&](Testing::TestRun& run) { run.Disk->Remove(file); }},
        {"another player's in its place", true,
         [&](Testing::TestRun& run) { run.Disk->Write(file, Engine::PrintJson(answer(2))); }},
        {"another player's where there was none", false,
         [&](Testing::TestRun& run) { run.Disk->Write(file, Engine::PrintJson(answer(2))); }},
    };
    for (const auto& [name, keptAtStart, then] : cases)
    {
        SCOPED_TRACE(name);
        Testing::TestRun run;
        if (keptAtStart)
            run.Disk->Write(file, Engine::PrintJson(answer(1)));
        run.Launch();
        then(run);
        const Engine::Json kept = keptAtStart ? answer(1) : Engine::Json();
        EXPECT_EQ(DesktopDevice::Current().LoadState<Engine::Json>("Zendesk"), kept);
    }
}

// Whatever removed a service's file, the data folder with it say, what the service keeps outlasts the run, whether it
// was read at the start or written since, and so it does when a look cannot tell. One that could not be read for a
// reason that says nothing of it is left as it is, and the run ends.
TEST(DesktopDeviceState, AStateWhoseFileHasGoneIsWrittenAgainAndOneThatCouldNotBeReadIsLeftAsItIs)
{
    const auto answer = [](int number) { return Engine::Json{{"answer", number}}; };
    const Engine::Path read = "/data/device/Consent.json", written = "/data/device/Updates.json";
    Testing::TestRun run;
    run.Disk->Write(read, Engine::PrintJson(answer(1)));
    run.Launch();
    EXPECT_EQ(DesktopDevice::Current().LoadState<Engine::Json>("Consent"), answer(1));
    DesktopDevice::Current().SaveState("Updates", answer(2));
    run.Disk->Remove(read);
    run.Disk->Remove(written);
    run.Disk->FailLooksAt(written, 1);
    run.Quit();
    EXPECT_EQ(Engine::ParseJson(run.Disk->Read(read)), answer(1));
    EXPECT_EQ(Engine::ParseJson(run.Disk->Read(written)), answer(2));

    const std::string kept = run.Disk->Read(read);
    run.Disk->FailReadsOf(read, 1);
    run.Launch();
    EXPECT_EQ(DesktopDevice::Current().LoadState<Engine::Json>("Consent"), Engine::Json());
    EXPECT_EQ(Engine::Runtime::Current().ReasonAbandoned(),
              "cannot read /data/device/Consent.json: Too many open files");
    DesktopDevice::Current().SaveState("Consent", answer(3));
    run.Quit();
    EXPECT_EQ(run.Disk->Read(read), kept);
}

// A record that is not the game's to read, or that was left half-written, may still be the player's: it is kept aside
// whole, once, and the service starts anew. Nothing of it is written back in its place, even by a quit.
TEST(DesktopDeviceState, ARecordThatCannotBeReadIsKeptAsideWholeAndReadsAsNew)
{
    const Engine::Path file = "/data/device/Consent.json", aside = "/data/device/Consent.aside-1.json";
    const std::string whole = R"({"answer":1})";
    for (const auto& [kind, stored, readable] :
         {std::tuple("unreadable", whole, false), std::tuple("half-written", whole.substr(0, 6), true)})
    {
        SCOPED_TRACE(kind);
        Testing::TestRun run;
        run.Disk->Write(file, stored);
        run.Disk->SetReadable(file, readable);
        run.Launch();
        for (int load = 0; load < 2; ++load)
            EXPECT_EQ(DesktopDevice::Current().LoadState<Engine::Json>("Consent"), Engine::Json());
        EXPECT_EQ(run.CountLogged("Consent.json cannot be read, and is kept as Consent.aside-1.json"), 1);
        run.Quit();
        EXPECT_FALSE(run.Disk->Exists(file));
        run.Disk->SetReadable(aside, true);
        EXPECT_EQ(run.Disk->Read(aside), stored);
    }
}

// A record kept aside in an earlier run is the player's to look at, and may be large: no start reads it again, nor
// mistakes a record of a service for one.
TEST(DesktopDeviceState, ARecordKeptAsideIsNotReadAgain)
{
    const Engine::Path aside = "/data/device/Consent.aside-1.json";
    Testing::TestRun run;
    run.Disk->Write(aside, R"({"answer":1})");
    run.Disk->FailReadsOf(aside, 1);
    run.Launch();
    EXPECT_THROW(run.Disk->Read(aside), Engine::TransientFileError) << "The start read the record kept aside";

    for (const auto& [name, setAside] :
         {std::pair("Zendesk.aside-12.json", true), std::pair("Zendesk.json", false),
          std::pair("Zendesk.aside-.json", false), std::pair("Zendesk.aside-1x.json", false)})
        EXPECT_EQ(Engine::IsSetAside(name), setAside) << name;
}

// A listing of the records that fails for a reason that says nothing of them, or a look at one of them that does, may
// have missed every one, such as the player's answer to the consent form, which must not be asked again and written
// over.
TEST(DesktopDeviceState, AListingThatFailsForAReasonThatSaysNothingOfTheFolderEndsTheRunAndRewritesNothing)
{
    const Engine::Path file = "/data/device/Consent.json";
    const std::string refused = R"({"status":"Obtained","personalised":false})";
    for (const bool look : {false, true})
    {
        SCOPED_TRACE(look ? "a look at the record" : "the listing");
        Testing::TestRun run;
        run.Disk->Write(file, refused);
        if (look)
            run.Disk->FailLooksAt(file, 1);
        else
            run.Disk->FailListingsOf("/data/device", 1);
        run.Launch();
        EXPECT_EQ(Engine::Runtime::Current().ReasonAbandoned(),
                  std::string("cannot read ") + (look ? file.string() : "/data/device") + ": Too many open files");
        EXPECT_EQ(DesktopDevice::Current().LoadState<Engine::Json>("Consent"), Engine::Json());
        DesktopDevice::Current().SaveState("Consent", Engine::Json{{"status", "Required"}});
        run.Quit();
        EXPECT_EQ(run.Disk->Read(file), refused);

        run.Launch();
        EXPECT_EQ(Engine::Runtime::Current().ReasonAbandoned(), std::nullopt);
        EXPECT_EQ(DesktopDevice::Current().LoadState<Engine::Json>("Consent"), Engine::ParseJson(refused));
    }
}

// However many entries a state holds, it is written as a read takes it. One that no read could take leaves the file as
// it was written last, and the quit names it.
TEST(DesktopDeviceState, IsNeverWrittenLongerThanAReadTakes)
{
    const Engine::Json many(std::vector<int>(3'000'000, 1));
    Testing::LaunchedRun run;
    DesktopDevice::Current().SaveState("Consent", many);
    run.Launch();
    EXPECT_TRUE(DesktopDevice::Current().LoadState<Engine::Json>("Consent") == many);

    const Engine::Path file = "/data/device/Consent.json";
    const std::string written = run.Disk->Read(file);
    DesktopDevice::Current().SaveState("Consent", std::string(Engine::StoredFileLimit, 'x'));
    Engine::Runtime::Current().Quit();
    EXPECT_TRUE(run.Disk->Read(file) == written) << "The file is no longer the one written last";
    EXPECT_EQ(Engine::Unwritten().Summary(), "could not keep /data/device/Consent.json: It is larger than 16 MB");
}

// A folder removed under a live copy is made again by its next write, and held again, so that no other copy can start
// on it while this one plays. A file in its place is kept whole, as in place of any folder. Whatever else has taken its
// name by then is not this copy's, and nothing of this copy's is written into it or appended to it, nor read or taken
// for there: another copy's folder, one that another copy made first, one that someone else made, or a link to
// another player's, also one swapped in between the making and the holding.
TEST(DataFolderLock, HoldsTheDataFolderAgainOnceItHasBeenMadeAgainAndWritesIntoNoOther)
{
    using Engine::Path;
    // The lock of this copy, which lets the case act at the moment when the folder has just been made again.
    struct Hold final : Engine::IFolderHold
    {
        bool HoldsWhatHasTheName() override { return lock->HoldsWhatHasTheName(); }
        Engine::Descriptor OpenFolderHeld() override { return lock->OpenFolderHeld(); }
        bool HoldAgain() override
        {
            Engine::InvokeIfSet(beforeHoldingAgain);
            return lock->HoldAgain();
        }
        std::unique_ptr<DataFolderLock> lock;
        std::function<void()> beforeHoldingAgain;
    };
    using Act = std::function<void(const Path& folder, const Path& other)>;
    struct Case
    {
        const char* name;
        Act takeName;
        bool ours;
        Act onceMade = {};
    };
    // Where another copy has been quicker, this one logs why it does not hold the folder.
    const Testing::LaunchedRun run;
    std::unique_ptr<DataFolderLock> otherCopy;
    const auto startOtherCopy = [&](const Path& folder, const Path&) {
        otherCopy = DataFolderLock::Claim(folder);
        Engine::DiskFileSystem().Write(folder / "preferences.json", "theirs");
    };
    const auto link = [](const Path& folder, const Path& other) {
        std::filesystem::create_directory_symlink(other, folder);
    };
    // What this copy has just made goes to another name, and what was there takes the folder's.
    const auto swapWith = [](const Act& make) {
        return [make](const Path& folder, const Path& other) {
            const Path swapped = folder.parent_path() / "swapped";
            make(swapped, other);
            ASSERT_EQ(::renameat2(AT_FDCWD, swapped.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE), 0);
        };
    };
    const Case cases[] = {
        {"nothing", [](const Path&, const Path&) {}, true},
        {"a file", [](const Path& folder, const Path&) { Engine::DiskFileSystem().Write(folder, "kept"); }, true},
        {"another copy's folder", startOtherCopy, false},
        {"another copy, quicker", [](const Path&, const Path&) {}, false, startOtherCopy},
        {"a folder that someone made",
         [](const Path& folder, const Path&) { std::filesystem::create_directory(folder); }, false},
        {"a link", link, false},
        {"a link, once made", [](const Path&, const Path&) {}, false, swapWith(link)},
        {"a link to an empty folder, once made", [](const Path&, const Path&) {}, false,
         swapWith([](const Path& folder, const Path& other) {
             std::filesystem::create_directory(other.parent_path() / "empty");
             std::filesystem::create_directory_symlink(other.parent_path() / "empty", folder);
         })},
        {"another player's folder, once made", [](const Path&, const Path&) {}, false,
         swapWith([](const Path& folder, const Path&) {
             Engine::DiskFileSystem().Write(folder / "save.json", "another player's");
         })},
    };
    for (const auto& [name, takeName, ours, onceMade] : cases)
    {
        SCOPED_TRACE(name);
        const QTemporaryDir scratch;
        const Path folder = Path(scratch.path().toStdString()) / "data", other = folder.parent_path() / "other";
        Engine::DiskFileSystem().Write(other / "save.json", "another player's");
        Hold hold;
        hold.lock = DataFolderLock::Claim(folder);
        if (onceMade)
            hold.beforeHoldingAgain = [&] { onceMade(folder, other); };
        Engine::DiskFileSystem disk(folder);
        disk.KeepFolderHeldBy(hold);
        disk.Replace(folder / "preferences.json", "old");
        std::filesystem::remove_all(folder);
        takeName(folder, other);

        const Path written = folder / "preferences.json", appended = folder / "watchdog" / "report.txt";
        if (ours)
        {
            disk.Replace(written, "ours");
            EXPECT_EQ(disk.Read(written), "ours");
            EXPECT_TRUE(std::filesystem::is_regular_file(folder / "lock"));
            EXPECT_THROW(DataFolderLock::Claim(folder), StartError) << "Another copy could start";
            if (name == std::string_view("a file"))
            {
                EXPECT_EQ(disk.Read(folder.parent_path() / "data.aside-1"), "kept");
            }
            continue;
        }
        const auto everything = [&] {
            std::vector<std::pair<Path, std::string>> files;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.parent_path()))
                files.emplace_back(entry.path(),
                                   entry.is_regular_file() ? Engine::DiskFileSystem().Read(entry.path()) : "");
            return files;
        };
        // An append has no other guard than the making of the folder.
        EXPECT_THROW(disk.Append(appended, "ours"), Engine::FileError);
        EXPECT_THROW(disk.Replace(written, "ours"), Engine::FileError);
        const auto found = everything();
        EXPECT_THROW(disk.Append(appended, "ours"), Engine::FileError);
        EXPECT_THROW(disk.Replace(written, "ours"), Engine::FileError);
        EXPECT_THROW(disk.Remove(written), Engine::FileError);
        EXPECT_EQ(everything(), found);
        EXPECT_FALSE(disk.Exists(written));
        EXPECT_FALSE(disk.IsTaken(folder / "lock"));
        EXPECT_THROW(disk.Read(folder / (otherCopy ? "preferences.json" : "save.json")), Engine::FileError);
        for (const auto& [file, content] : found)
            EXPECT_NE(content, "ours") << file;
        otherCopy.reset();
        EXPECT_FALSE(std::filesystem::exists(other / "lock"));
        EXPECT_TRUE(!std::filesystem::exists(other.parent_path() / "empty") ||
                    std::filesystem::is_empty(other.parent_path() / "empty"));
        EXPECT_NO_THROW(DataFolderLock::Claim(other)) << "Another player's folder is held";
    }
}

// The name of the data folder may change hands between its opening and its lock: the lock is taken in the folder
// opened, and nothing of the folder that has the name by then is cleared away, made or locked.
TEST(DataFolderLock, LocksTheFolderOpenedWhateverHasItsNameByThen)
{
    using Engine::Path;
    const std::pair<const char*, std::function<void(const Path& other)>> cases[] = {
        {"nothing at the lock's name", [](const Path&) {}},
        {"a folder at the lock's name",
         [](const Path& other) { Engine::DiskFileSystem().Write(other / "lock" / "kept", "another player's"); }},
    };
    for (const auto& [name, prepare] : cases)
    {
        SCOPED_TRACE(name);
        const QTemporaryDir scratch;
        const Path folder = Path(scratch.path().toStdString()) / "data", other = folder.parent_path() / "other";
        Engine::DiskFileSystem().Write(other / "save.json", "another player's");
        prepare(other);
        std::filesystem::create_directory(folder);
        Engine::Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        const auto exchange = [&] {
            ASSERT_EQ(::renameat2(AT_FDCWD, folder.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE), 0);
        };
        const auto everything = [&] {
            std::vector<std::pair<Path, std::string>> files;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(other))
                files.emplace_back(entry.path(),
                                   entry.is_regular_file() ? Engine::DiskFileSystem().Read(entry.path()) : "");
            return files;
        };
        const auto theirs = everything();

        exchange();
        const auto lock = DataFolderLock::ClaimOpened(folder, std::move(opened));
        exchange();
        EXPECT_EQ(everything(), theirs);
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / "lock"));
        EXPECT_THROW(DataFolderLock::Claim(folder), StartError) << "Another copy could start";
        EXPECT_NO_THROW(DataFolderLock::Claim(other)) << "Another player's folder is held";
    }
}

// Whatever is in the way of the lock file is cleared in the folder opened, even when the name of the data folder
// changes hands between the look at what has it and the clearing: nothing of the folder that has the name by then is
// set aside or removed.
TEST(DataFolderLock, ClearsTheWayToTheLockFileInTheFolderOpenedWhileTheNameChangesHands)
{
    using Engine::Path;
    const QTemporaryDir scratch;
    const Path folder = Path(scratch.path().toStdString()) / "data", other = folder.parent_path() / "other";
    const auto identity = [](const Path& path) {
        struct stat facts = {};
        return ::stat(path.c_str(), &facts) == 0 ? facts.st_ino : 0;
    };
    for (int attempt = 0; attempt < 200 && !testing::Test::HasFailure(); ++attempt)
    {
        std::filesystem::remove_all(folder);
        std::filesystem::remove_all(other);
        Engine::DiskFileSystem().Write(folder / "lock" / "kept", "ours");
        Engine::DiskFileSystem().Write(other / "lock" / "kept", "another player's");
        const ino_t ours = identity(folder);
        Engine::Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        std::atomic<bool> swapping = true;
        std::thread swapper([&] {
            while (swapping)
                ::renameat2(AT_FDCWD, folder.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE);
        });
        try
        {
            DataFolderLock::ClaimOpened(folder, std::move(opened));
        }
        catch (const StartError&)
        {
            // The name was another's at the look, and the way was not cleared.
        }
        swapping = false;
        swapper.join();

        const Path theirs = identity(folder) == ours ? other : folder;
        EXPECT_TRUE(std::filesystem::is_regular_file(theirs / "lock" / "kept")) << "at attempt " << attempt;
        EXPECT_FALSE(std::filesystem::exists(theirs / "lock.aside-1")) << attempt;
    }
}

// The file layer opens the folder held on any thread, also while a write on another has made the folder again and
// holds the new one: each opening gives a folder, the one held before or the one held now.
TEST(DataFolderLockThreads, OpensTheFolderHeldWhileItIsHeldAgain)
{
    const QTemporaryDir scratch;
    const Engine::Path folder = Engine::Path(scratch.path().toStdString()) / "data";
    const auto lock = DataFolderLock::Claim(folder);
    std::atomic<bool> holdingAgain = true;
    std::atomic<int> failed = 0;
    std::thread opener([&] {
        while (holdingAgain)
            if (struct stat facts = {}; ::fstat(lock->OpenFolderHeld().Get(), &facts) != 0 || !S_ISDIR(facts.st_mode))
                ++failed;
    });
    for (int time = 0; time < 200; ++time)
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        EXPECT_TRUE(lock->HoldAgain());
    }
    holdingAgain = false;
    opener.join();
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(Engine::IsSameFile(folder, lock->OpenFolderHeld().Get()));
}

} // namespace
