#include "engine/io/PreferenceStore.h"
#include "engine/io/UnwrittenFiles.h"
#include "engine/text/Json.h"
#include "support/Obstacles.h"
#include "support/TestRun.h"

#include <QTemporaryDir>
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

namespace
{

using namespace Engine;
using testing::AnyOf;
using testing::ElementsAre;

/// Holds the folder as it was opened, and lets the test act just before each operation goes on.
struct OpenedHold final : IFolderHold
{
    explicit OpenedHold(const Path& folder) : opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    bool HoldsWhatHasTheName() override
    {
        if (beforeEach)
            beforeEach();
        return true;
    }
    Descriptor OpenFolderHeld() override { return Descriptor(::fcntl(opened.Get(), F_DUPFD_CLOEXEC, 0)); }
    bool HoldAgain() override { return false; }
    Descriptor opened;
    std::function<void()> beforeEach;
};

TEST(Preferences, ReachTheDiskAtFocusLossPauseAndQuitButNotAtAKill)
{
    const std::pair<Action, int> endings[] = {{[] {}, 0},
                                              {[] { Runtime::Current().SetFocused(false); }, 7},
                                              {[] { Runtime::Current().SetPaused(true); }, 7},
                                              {[] { Runtime::Current().Quit(); }, 7}};
    for (const auto& [ending, expected] : endings)
    {
        Testing::LaunchedRun run;
        Prefs().SetInt("score", 7);
        ending();
        run.Kill();
        run.Launch();
        EXPECT_EQ(Prefs().GetInt("score"), expected);
        EXPECT_EQ(Prefs().GetString("score", "no text"), "no text");
    }
}

TEST(Preferences, SurviveAPowerCutOrAFullDiskAtEveryStepOfASave)
{
    for (const bool powerCut : {true, false})
        for (int step = 0; step <= 3; ++step)
        {
            Testing::LaunchedRun run;
            Prefs().SetString("name", "old");
            Prefs().Save();
            const int operation = run.Disk->CountOperations() + step;
            powerCut ? run.Disk->CutPowerAt(operation) : run.Disk->FailAt(operation);
            Prefs().SetString("name", "new");
            EXPECT_EQ(Prefs().Save(), powerCut || step == 3);
            EXPECT_TRUE(powerCut || !run.Disk->Exists("/data/preferences.json.new")) << "A failure left the draft";

            run.Kill();
            run.Disk->Reboot();
            run.Launch();
            EXPECT_EQ(Prefs().GetString("name"), step == 3 ? "new" : "old");
        }
}

TEST(Preferences, AnUnreadableFileIsSetAsideAndNeverOverwritten)
{
    Testing::TestRun run;
    int number = 0;
    for (const char* garbage : {R"({"a": 1, "b)", "[1]", "7", R"({"a": 1, "b": NaN})", R"({"a": 1, "b": -Infinity})"})
    {
        run.Disk->Write("/data/preferences.json", garbage);
        run.Launch();
        EXPECT_FALSE(Prefs().HasKey("a"));
        run.Quit();
        EXPECT_EQ(run.Disk->Read("/data/preferences.aside-" + std::to_string(++number) + ".json"), garbage);
    }
}

// Whatever is not a plain file is no store of settings either, and is kept whole out of the way of the new one.
TEST(Preferences, AnythingButAFileAtTheirNameIsSetAsideWhole)
{
    for (const auto& [kind, holdsSomething, make, isWhole] : Testing::Obstacles())
    {
        SCOPED_TRACE(kind);
        const QTemporaryDir scratch;
        Testing::TestRun run;
        run.DiskFolder = Path(scratch.path().toStdString());
        make(*run.DiskFolder / "preferences.json");
        run.Launch();
        EXPECT_TRUE(run.Logged("The preferences cannot be read and are set aside"));
        Prefs().SetInt("a", 1);
        EXPECT_TRUE(Prefs().Save());
        run.Quit();
        EXPECT_TRUE(isWhole(*run.DiskFolder / "preferences.aside-1.json"));
        run.Launch();
        EXPECT_EQ(Prefs().GetInt("a"), 1);
    }
}

// The file stays as it was, whether its read or a look at it failed: what the store holds by then is not all of the
// player's settings, and the start is no first launch.
TEST(Preferences, AFailureToReadThatSaysNothingOfTheFileEndsTheRunAndLeavesItAsItIs)
{
    for (const bool look : {false, true})
    {
        SCOPED_TRACE(look ? "a look" : "a read");
        Testing::TestRun run;
        const std::string stored = R"({"a": 1})";
        run.Disk->Write("/data/preferences.json", stored);
        if (look)
            run.Disk->FailLooksAt("/data/preferences.json", 1);
        else
            run.Disk->FailReadsOf("/data/preferences.json", 1);
        run.Launch();
        Prefs();
        EXPECT_EQ(Runtime::Current().ReasonAbandoned(), "cannot read /data/preferences.json: Too many open files");
        Prefs().SetInt("b", 2);
        EXPECT_TRUE(Prefs().Save());
        run.Quit();
        EXPECT_EQ(run.Disk->Read("/data/preferences.json"), stored);
        EXPECT_FALSE(run.Disk->Exists("/data/preferences.aside-1.json"));

        run.Launch();
        EXPECT_EQ(Runtime::Current().ReasonAbandoned(), std::nullopt);
        EXPECT_EQ(Prefs().GetInt("a"), 1);
    }
}

// Whatever removed the file, the data folder with it say, the store still holds every setting.
TEST(Preferences, AreWrittenAgainOnceTheirFileHasGone)
{
    const QTemporaryDir scratch;
    Testing::TestRun run;
    run.DiskFolder = Path(scratch.path().toStdString()) / "data";
    run.Launch();
    Prefs().SetInt("a", 1);
    ASSERT_TRUE(Prefs().Save());
    std::filesystem::remove_all(*run.DiskFolder);
    Runtime::Current().SetFocused(false);
    run.Kill();
    run.Launch();
    EXPECT_EQ(Prefs().GetInt("a"), 1);
}

// Once the store has read them, a look that cannot tell whether the file is there takes it for gone: nothing of what
// the store holds is lost, and the look's failure goes no further.
TEST(Preferences, AreWrittenAgainWhenALookCannotTellWhetherTheirFileIsThere)
{
    Testing::TestRun run;
    run.Launch();
    Prefs().SetInt("a", 1);
    ASSERT_TRUE(Prefs().Save());
    run.Disk->Remove("/data/preferences.json");
    run.Disk->FailLooksAt("/data/preferences.json", 1);
    EXPECT_TRUE(Prefs().Save());
    EXPECT_EQ(ParseJson(run.Disk->Read("/data/preferences.json"))["a"], 1);
}

// Another tool may write the file without spaces, near the bound of a read: written back, it is read again, and with it
// the player's settings. A store that no read could take keeps the file that it wrote last, and the quit names it.
TEST(Preferences, AreNeverWrittenLongerThanAReadTakes)
{
    std::string stored = R"({"name": "kept")";
    for (int key = 0; key < 900'000; ++key)
        stored += fmt::format(R"(, "k{:07}": 1)", key);
    stored += '}';
    for (const bool onDisk : {false, true})
    {
        SCOPED_TRACE(onDisk ? "on a disk" : "in memory");
        const QTemporaryDir scratch;
        DiskFileSystem real;
        Testing::TestRun run;
        if (onDisk)
            run.DiskFolder = Path(scratch.path().toStdString()) / "data";
        const Path file = (onDisk ? *run.DiskFolder : Path("/data")) / "preferences.json";
        const auto disk = [&]() -> IFileSystem& { return onDisk ? static_cast<IFileSystem&>(real) : *run.Disk; };
        disk().Write(file, stored);
        run.Launch();
        Prefs().SetInt("score", 7);
        run.Quit();
        run.Launch();
        EXPECT_EQ(Prefs().GetString("name"), "kept");
        EXPECT_EQ(Prefs().GetInt("score"), 7);

        const std::string written = disk().Read(file);
        Prefs().SetString("long", std::string(StoredFileLimit, 'x'));
        EXPECT_FALSE(Prefs().Save());
        Runtime::Current().Quit();
        EXPECT_TRUE(disk().Read(file) == written) << "The file is no longer the one written last";
        EXPECT_EQ(Unwritten().Summary(), "could not keep " + file.string() + ": It is larger than 16 MB");
    }
}

// Such a value reads as missing, but the key is there, and the file keeps it as it was until the key is set or deleted.
TEST(Preferences, AValueOfAnotherKindCostsThatValueOnly)
{
    const std::string huge = "1" + std::string(400, '0');
    const std::string deep = std::string(100, '[') + "1e999" + std::string(100, ']');
    const std::string deepObjects = ReplaceAll(ReplaceAll(deep, "[", R"({"c":)"), "]", "}");
    for (const std::string value : {"true", "1.5", "null", "[1]", R"({"c": 1})", "3000000000", "-2147483649", "1e400",
                                    "-1e400", huge.c_str(), deep.c_str(), deepObjects.c_str()})
    {
        Testing::TestRun run;
        const std::string stored = fmt::format(R"({{"a": 1, "b": {}, "c": "text"}})", value);
        run.Disk->Write("/data/preferences.json", stored);
        run.Launch();
        EXPECT_EQ(Prefs().GetInt("a"), 1) << value;
        EXPECT_EQ(Prefs().GetString("c"), "text") << value;
        EXPECT_FALSE(Prefs().HasKey("b")) << value;
        EXPECT_TRUE(Prefs().IsStored("b")) << value;
        EXPECT_TRUE(run.Logged(R"(The preference "b" is ignored)")) << value;
        Prefs().SetInt("d", 4);
        run.Quit();
        const Json written = ParseJson(run.Disk->Read("/data/preferences.json"));
        EXPECT_EQ(written.value("a", 0), 1) << value;
        EXPECT_EQ(written.value("c", ""), "text") << value;
        EXPECT_EQ(written.value("d", 0), 4) << value;
        EXPECT_EQ(written.at("b"), ParseJson(stored, OutOfBounds::AsNull).at("b")) << value;
        EXPECT_FALSE(run.Disk->Exists("/data/preferences.aside-1.json")) << value;

        run.Launch();
        Prefs().DeleteKey("b");
        EXPECT_FALSE(Prefs().IsStored("b")) << value;
        run.Quit();
        EXPECT_FALSE(ParseJson(run.Disk->Read("/data/preferences.json")).contains("b")) << value;
    }
}

TEST(Preferences, TheLogTellsOfTheFirstFewValuesDroppedAndCountsTheRest)
{
    Testing::TestRun run;
    std::string stored = R"({"kept": 1)";
    for (int index = 0; index < 25; ++index)
        stored += fmt::format(R"(, "dropped{}": 1e999)", index);
    run.Disk->Write("/data/preferences.json", stored + "}");
    run.Launch();
    EXPECT_EQ(Prefs().GetInt("kept"), 1);
    EXPECT_EQ(run.CountLogged("is ignored"), 10);
    EXPECT_TRUE(run.Logged("15 more preferences are ignored"));
}

TEST(DiskFileSystem, WritesListsAndReportsFailures)
{
    const QTemporaryDir scratch;
    const Path folder = Path(scratch.path().toStdString()) / "new";
    DiskFileSystem disk;
    disk.Replace(folder / "a", "one");
    disk.Append(folder / "a", std::string("\0two", 4));
    EXPECT_EQ(disk.Read(folder / "a"), std::string("one\0two", 7));
    EXPECT_THAT(disk.List(folder), ElementsAre(folder / "a"));
    EXPECT_THAT(disk.List(folder / "missing"), testing::IsEmpty());
    EXPECT_THROW(disk.List(folder / "a"), FileError) << "A file is listed as an empty folder";
    EXPECT_THROW(disk.Write(folder / "a" / "b", ""), FileError);
    disk.Remove(folder / "a");
    EXPECT_THROW(disk.Read(folder / "a"), FileError);
}

// Whatever a link in the data folder points at, writing the file of its name replaces the link and leaves the target
// alone.
TEST(DiskFileSystem, ReplacesALinkAndNeverWritesThroughIt)
{
    struct Case
    {
        const char* link;
        const char* written;
        std::function<void(IFileSystem&, const Path& folder)> write;
    };
    const Case cases[] = {
        {"preferences.json.new", "preferences.json",
         [](IFileSystem& disk, const Path& folder) { disk.Replace(folder / "preferences.json", "ours"); }},
        {"backup.json", "backup.json",
         [](IFileSystem& disk, const Path& folder) { disk.Replace(folder / "backup.json", "ours"); }},
        {"saveTemp.json", "saveTemp.json",
         [](IFileSystem& disk, const Path& folder) { disk.Write(folder / "saveTemp.json", "ours"); }},
        // As a save is made: its draft is written and synced, and takes the name.
        {"saveTemp.json", "save.json",
         [](IFileSystem& disk, const Path& folder) {
             disk.Write(folder / "saveTemp.json", "ours");
             disk.Sync(folder / "saveTemp.json");
             disk.Rename(folder / "saveTemp.json", folder / "save.json");
         }},
    };
    for (const auto& [link, written, write] : cases)
    {
        SCOPED_TRACE(link);
        const QTemporaryDir scratch;
        const Path folder = Path(scratch.path().toStdString()) / "data";
        const Path target = Path(scratch.path().toStdString()) / "elsewhere.txt";
        DiskFileSystem disk;
        disk.Write(target, "theirs");
        std::filesystem::create_directory(folder);
        std::filesystem::create_symlink(target, folder / link);

        write(disk, folder);
        EXPECT_EQ(disk.Read(target), "theirs");
        EXPECT_EQ(disk.Read(folder / written), "ours");
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            EXPECT_FALSE(entry.is_symlink()) << entry.path();
    }
}

// The data folder may be a link of the player's, but no folder in it leads anywhere else: nothing where a link leads is
// written, removed or moved, not even what has the name of a draft.
TEST(DiskFileSystem, WritesBelowItsFolderThroughNoLinkInPlaceOfAFolder)
{
    const QTemporaryDir scratch;
    const Path root(scratch.path().toStdString());
    const Path elsewhere = root / "elsewhere";
    std::filesystem::create_directories(root / "data" / "cache");
    std::filesystem::create_directory(elsewhere);
    std::filesystem::create_directory_symlink(root / "data", root / "named");
    std::filesystem::create_directory_symlink(elsewhere, root / "data" / "device");
    std::filesystem::create_directory_symlink(elsewhere, root / "data" / "cache" / "images");
    DiskFileSystem disk(root / "named" / "");
    disk.Write(elsewhere / "RemoteConfig.json.new", "theirs");
    disk.Write(elsewhere / "a" / "picture" / "kept", "theirs");

    disk.Replace(root / "named" / "device" / "RemoteConfig.json", "{}");
    disk.Write(root / "named" / "cache" / "images" / "a" / "picture", "pixels");
    disk.Write(root / "named" / "save.json", "game");

    EXPECT_EQ(disk.Read(elsewhere / "RemoteConfig.json.new"), "theirs");
    EXPECT_EQ(disk.Read(elsewhere / "a" / "picture" / "kept"), "theirs");
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(elsewhere), {}), 4);
    EXPECT_TRUE(std::filesystem::is_symlink(root / "named"));
    EXPECT_EQ(disk.Read(root / "data" / "device" / "RemoteConfig.json"), "{}");
    EXPECT_EQ(disk.Read(root / "data" / "cache" / "images" / "a" / "picture"), "pixels");
    EXPECT_EQ(disk.Read(root / "data" / "save.json"), "game");
}

// Opening a FIFO waits for a writer, and a device or a file of the kernel's may never end.
TEST(DiskFileSystem, ReadsOnlyAPlainFileAndNoMoreThanItIsAskedTo)
{
    const QTemporaryDir scratch;
    const Path folder(scratch.path().toStdString());
    DiskFileSystem disk;
    for (const auto& [kind, holdsSomething, make, isWhole] : Testing::Obstacles())
    {
        make(folder / kind);
        EXPECT_THROW(disk.Read(folder / kind), FileError) << kind;
        EXPECT_FALSE(disk.Exists(folder / kind)) << kind;
        EXPECT_TRUE(disk.IsTaken(folder / kind)) << kind;
    }
    EXPECT_FALSE(disk.IsTaken(folder / "missing"));
    EXPECT_THROW(disk.Read("/dev/zero"), FileError);
    EXPECT_EQ(disk.Read("/proc/self/pagemap", 1000).size(), 1001u);
    disk.Write(folder / "file", "abc");
    EXPECT_EQ(disk.Read(folder / "file", 2), "abc");
    EXPECT_EQ(disk.Read(folder / "file", 3), "abc");
}

// Only a failure that says something of the file, that it is missing, is no plain file, may not be read or goes on
// too long, tells that it is damaged. Too many open files say nothing of it.
TEST(DiskFileSystem, TellsAFailureThatSaysNothingOfTheFileFromOneThatDoes)
{
    const QTemporaryDir scratch;
    const Path folder(scratch.path().toStdString());
    DiskFileSystem disk;
    disk.Write(folder / "file", "abc");
    std::filesystem::create_symlink("/proc/self/pagemap", folder / "endless");
    std::filesystem::create_symlink(folder / "loop", folder / "loop");
    ::mkfifo((folder / "fifo").c_str(), 0644);
    for (const char* name : {"missing", "endless", "loop", "fifo"})
        try
        {
            disk.Read(folder / name);
            ADD_FAILURE() << name << " was read";
        }
        catch (const TransientFileError& error)
        {
            ADD_FAILURE() << name << ": " << error.what();
        }
        catch (const FileError&)
        {
        }
    EXPECT_THROW(disk.Read(folder / "endless"), TooLongFileError);

#ifndef __SANITIZE_ADDRESS__
    // The lowest free descriptor is the one that an open would take, so a limit there leaves the app none. The
    // sanitizers need a descriptor or two of their own to check what is thrown, and are left out.
    DiskFileSystem kept(folder);
    OpenedHold hold(folder);
    kept.KeepFolderHeldBy(hold);
    rlimit limits = {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limits), 0);
    const int lowestFree = ::dup(0);
    ::close(lowestFree);
    rlimit lowered = limits;
    lowered.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    const auto read = [&] { return disk.Read(folder / "file"); };
    const auto list = [&] { return disk.List(folder); };
    EXPECT_THROW(read(), TransientFileError);
    EXPECT_THROW(list(), TransientFileError) << "A listing that fails reads as an empty folder";
    // A look through a copy of the folder held that is refused knows nothing of the file.
    EXPECT_THROW(kept.Exists(folder / "file"), TransientFileError) << "A look that fails reads as a missing file";
    EXPECT_THROW(kept.IsTaken(folder / "file"), TransientFileError) << "A look that fails reads as a free name";
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limits), 0);
    EXPECT_EQ(read(), "abc");
    EXPECT_THAT(list(), testing::Contains(folder / "file"));
    EXPECT_TRUE(kept.Exists(folder / "file") && kept.IsTaken(folder / "file"));
    EXPECT_FALSE(kept.Exists(folder / "missing") || kept.IsTaken(folder / "missing"));

    // Too little memory to hold what is read says nothing of the file either. The address space left is too small for
    // a file that reaches the bound. Earlier tests leave memory free in the heap, which a read would take without
    // asking for more, so the read is tried in a process of its own, which starts with none.
    const auto readToTheBound = [&] { return disk.Read("/proc/self/pagemap"); };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            rlimit tight = {};
            std::size_t pages = 0;
            const bool measured = ::getrlimit(RLIMIT_AS, &tight) == 0 && std::ifstream("/proc/self/statm") >> pages;
            tight.rlim_cur =
                static_cast<rlim_t>(pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) + StoredFileLimit / 2);
            if (!measured || ::setrlimit(RLIMIT_AS, &tight) != 0)
                std::_Exit(2);
            try
            {
                readToTheBound();
            }
            catch (const TransientFileError&)
            {
                std::_Exit(0);
            }
            catch (...)
            {
            }
            std::_Exit(1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_THROW(readToTheBound(), TooLongFileError);
#endif
}

// Whoever removed the folder, what the app writes next is kept, and the folder is held again before anything goes into
// it. Where another copy has been quicker, nothing does.
TEST(DiskFileSystem, MakesItsFolderAgainWhenItHasGone)
{
    struct CountingHold final : IFolderHold
    {
        bool HoldsWhatHasTheName() override { return true; }
        Descriptor OpenFolderHeld() override { return Descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY)); }
        bool HoldAgain() override
        {
            ++madeAgain;
            return holds;
        }
        Path folder;
        int madeAgain = 0;
        bool holds = true;
    };
    const QTemporaryDir scratch;
    const Path folder = Path(scratch.path().toStdString()) / "data";
    DiskFileSystem disk(folder);
    CountingHold hold;
    hold.folder = folder;
    disk.KeepFolderHeldBy(hold);
    disk.Replace(folder / "preferences.json", "{}");
    std::filesystem::remove_all(folder);
    disk.Replace(folder / "preferences.json", "{}");
    disk.Write(folder / "device" / "state.json", "{}");
    EXPECT_EQ(disk.Read(folder / "preferences.json"), "{}");
    EXPECT_EQ(disk.Read(folder / "device" / "state.json"), "{}");
    EXPECT_EQ(hold.madeAgain, 2);

    std::filesystem::remove_all(folder);
    hold.holds = false;
    EXPECT_THROW(disk.Write(folder / "preferences.json", "{}"), FileError);
    EXPECT_EQ(hold.madeAgain, 3);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// A stored file is never read through a link, which the app never makes: a reader sets it aside as a file that cannot
// be read, and the link's target, another player's say, is left alone. Outside the data folder a link is followed.
TEST(DiskFileSystem, ReadsNoStoredFileThroughALink)
{
    const QTemporaryDir scratch;
    const Path root(scratch.path().toStdString()), folder = root / "data", elsewhere = root / "elsewhere";
    DiskFileSystem plain;
    plain.Write(elsewhere / "Zendesk.json", "another player's");
    std::filesystem::create_directories(folder / "device");
    std::filesystem::create_symlink(elsewhere / "Zendesk.json", folder / "device" / "Zendesk.json");
    std::filesystem::create_directory_symlink(elsewhere, folder / "linked");
    DiskFileSystem disk(folder);
    for (const Path& link : {folder / "device" / "Zendesk.json", folder / "linked" / "Zendesk.json"})
        try
        {
            disk.Read(link);
            ADD_FAILURE() << link << " was read through a link";
        }
        catch (const TransientFileError& error)
        {
            ADD_FAILURE() << link << ": " << error.what();
        }
        catch (const FileError&)
        {
        }
    EXPECT_FALSE(disk.Exists(folder / "device" / "Zendesk.json") || disk.Exists(folder / "linked" / "Zendesk.json"));
    EXPECT_TRUE(disk.IsTaken(folder / "device" / "Zendesk.json")) << "A reader would not set it aside";
    EXPECT_THAT(disk.List(folder / "device"), testing::IsEmpty());
    EXPECT_EQ(DiskFileSystem().Read(folder / "linked" / "Zendesk.json"), "another player's");
    EXPECT_EQ(plain.Read(folder / "device" / "Zendesk.json"), "another player's");
}

// Every operation asks whether the folder held has the name, and only then goes on. Here the folder held and another
// player's may have changed places just after that answer, so that whatever went by the name would reach the other
// player's files. The two hold different names, so that a look or a listing by the name shows, and obstacles that only
// a look through the folder held finds. Each operation runs with the names in place and with them changed: nothing of
// the other player's is read, nothing lands among it, and the folder held ends the same either way. While the answer is
// true to what has the name, nothing is reached at all, and that is never taken for damage.
TEST(DiskFileSystem, ReachesEveryFileThroughTheFolderHeldWhateverHasItsNameSince)
{
    struct ExchangedHold final : IFolderHold
    {
        ExchangedHold(Path held, Path other)
            : held(std::move(held)), other(std::move(other)), opened(::open(this->held.c_str(), O_RDONLY | O_DIRECTORY))
        {
        }
        bool HoldsWhatHasTheName() override { return !exchanged || !truthful; }
        Descriptor OpenFolderHeld() override { return Descriptor(::fcntl(opened.Get(), F_DUPFD_CLOEXEC, 0)); }
        bool HoldAgain() override { return false; }
        void Exchange()
        {
            exchanged = !exchanged;
            EXPECT_EQ(::renameat2(AT_FDCWD, held.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE), 0);
        }
        Path held, other;
        Descriptor opened;
        bool exchanged = false;
        bool truthful = false;
    };
    // A folder is told by a slash, so that one made, removed or left in place shows too.
    using Files = std::map<std::string, std::string>;
    const auto everything = [](const Path& folder) {
        Files files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            files[entry.path().lexically_relative(folder).string()] =
                entry.is_directory() && !entry.is_symlink() ? "/" : DiskFileSystem().Read(entry.path());
        return files;
    };
    const Files ours = {{"save.json", "ours"},
                        {"backup.json", "ours"},
                        {"old.json", "ours"},
                        {"empty", "/"},
                        {"preferences.json.new", "a draft left behind"},
                        {"draft.json", "ours"},
                        {"kept.json", "/"},
                        {"kept.json/inside", "ours"},
                        {"watchdog", "ours"},
                        {"device", "/"},
                        {"device/RemoteConfig.json", "ours"}},
                theirs = {{"save.json", "theirs"},           {"backup.json", "theirs"},
                          {"theirs.json", "theirs"},         {"empty", "/"},
                          {"preferences.json", "theirs"},    {"watchdog", "/"},
                          {"watchdog/report.txt", "theirs"}, {"device", "/"},
                          {"device/Zendesk.json", "theirs"}};
    const Files oursAfterwards = {{"save.json", "newer"},
                                  {"backup.aside-1.json", "ours"},
                                  {"preferences.json", "ours"},
                                  {"kept.json", "ours"},
                                  {"kept.aside-1.json", "/"},
                                  {"kept.aside-1.json/inside", "ours"},
                                  {"watchdog.aside-1", "ours"},
                                  {"watchdog", "/"},
                                  {"watchdog/report.txt", "line"},
                                  {"device", "/"},
                                  {"device/RemoteConfig.json", "newer"}};
    for (const bool exchanged : {false, true})
    {
        SCOPED_TRACE(exchanged ? "names changed" : "names in place");
        const QTemporaryDir scratch;
        const Path folder = Path(scratch.path().toStdString()) / "d", other = folder.parent_path() / "other";
        for (const auto& [top, files] : {std::pair(folder, ours), std::pair(other, theirs)})
            for (const auto& [name, content] : files)
                if (content == "/")
                    std::filesystem::create_directories(top / name);
                else
                    DiskFileSystem().Write(top / name, content);
        ExchangedHold hold(folder, other);
        DiskFileSystem disk(folder);
        disk.KeepFolderHeldBy(hold);
        if (exchanged)
            hold.Exchange();

        EXPECT_TRUE(disk.Exists(folder / "save.json") && disk.IsTaken(folder / "old.json"));
        EXPECT_FALSE(disk.Exists(folder / "preferences.json") || disk.IsTaken(folder / "theirs.json"));
        EXPECT_THAT(disk.List(folder),
                    ElementsAre(folder / "backup.json", folder / "draft.json", folder / "old.json",
                                folder / "preferences.json.new", folder / "save.json", folder / "watchdog"));
        EXPECT_THAT(disk.List(folder / "device"), ElementsAre(folder / "device" / "RemoteConfig.json"));
        EXPECT_EQ(disk.Read(folder / "save.json"), "ours");
        EXPECT_EQ(disk.Read(folder / "device" / "RemoteConfig.json"), "ours");
        // As a save is made: its draft, the backup, and the draft taking the name.
        disk.Write(folder / "saveTemp.json", "newer");
        disk.Sync(folder / "saveTemp.json");
        disk.Replace(folder / "backup.json", disk.Read(folder / "save.json"));
        disk.Move(folder / "saveTemp.json", folder / "save.json");
        disk.Replace(folder / "preferences.json", "ours");
        disk.Move(folder / "draft.json", folder / "kept.json");
        disk.Replace(folder / "device" / "RemoteConfig.json", "newer");
        disk.Append(folder / "watchdog" / "report.txt", "line");
        disk.SetAside(folder / "backup.json");
        disk.Remove(folder / "old.json");
        disk.Remove(folder / "empty");

        // The truth: another folder has the name, and nothing is read from it or written into it.
        hold.truthful = true;
        if (!exchanged)
            hold.Exchange();
        EXPECT_THROW(disk.Read(folder / "save.json"), TransientFileError);
        EXPECT_THROW(disk.List(folder), TransientFileError);
        EXPECT_THROW(disk.Replace(folder / "save.json", "newest"), TransientFileError);
        EXPECT_THROW(disk.Remove(folder / "save.json"), TransientFileError);
        hold.Exchange();

        EXPECT_EQ(everything(other), theirs);
        EXPECT_EQ(everything(folder), oursAfterwards);
    }
}

// A journal may be a FIFO. Nothing waits for it: what cannot go at once is refused, and a reader gets the rest.
TEST(DiskFileSystem, AppendsToAFifoWithoutEverWaiting)
{
    const QTemporaryDir scratch;
    const Path fifo = Path(scratch.path().toStdString()) / "journal";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    DiskFileSystem disk;
    EXPECT_THROW(disk.Append(fifo, ""), FileError) << "Nothing reads it";

    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    disk.Append(fifo, "line\n");
    std::array<char, 16> received{};
    EXPECT_EQ(::read(reader, received.data(), received.size()), 5);

    // A reader that does not keep up lets the pipe fill.
    ::fcntl(reader, F_SETPIPE_SZ, 4096);
    int appended = 0;
    try
    {
        for (; appended < 100; ++appended)
            disk.Append(fifo, std::string(1000, 'x'));
    }
    catch (const FileError&)
    {
    }
    EXPECT_LT(appended, 100);
    ::close(reader);
}

// A sync by name would wait on a FIFO that has the name by then, or reach another file than the one written.
TEST(DiskFileSystem, SyncsTheFileThatItWrote)
{
    const QTemporaryDir scratch;
    const Path folder(scratch.path().toStdString());
    DiskFileSystem disk;
    disk.Write(folder / "draft", "ours");
    std::filesystem::rename(folder / "draft", folder / "moved");
    ASSERT_EQ(::mkfifo((folder / "draft").c_str(), 0644), 0);
    EXPECT_NO_THROW(disk.Sync(folder / "draft"));
    EXPECT_THROW(disk.Sync(folder / "draft"), FileError) << "It did not write this one";
    EXPECT_NO_THROW(disk.Sync(folder / "moved"));
}

// Files that nothing syncs, such as copies for a reader, must not use up the app's descriptors.
TEST(DiskFileSystem, HoldsTheDescriptorsOfOnlyTheNewestFilesThatWaitToBeSynced)
{
    const auto openDescriptors = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    const QTemporaryDir scratch;
    const Path folder(scratch.path().toStdString());
    DiskFileSystem disk;
    const auto before = openDescriptors();
    for (int file = 0; file < 200; ++file)
        disk.Write(folder / std::to_string(file), "copy");
    EXPECT_LE(openDescriptors() - before, 16);
    EXPECT_NO_THROW(disk.Sync(folder / "0"));
    EXPECT_NO_THROW(disk.Sync(folder / "199"));
}

// A name is free only when nothing at all has it. A folder goes whole, and no run of the app is needed.
TEST(DiskFileSystem, SetsAsideWhateverHasTheNameAtTheFirstFreeName)
{
    const QTemporaryDir scratch;
    const Path folder(scratch.path().toStdString());
    ASSERT_EQ(::mkfifo((folder / "save.aside-1.json").c_str(), 0644), 0);
    std::filesystem::create_symlink(folder / "nowhere", folder / "save.aside-2.json");
    std::filesystem::create_directory(folder / "save.aside-3.json");
    DiskFileSystem disk;
    disk.Write(folder / "save.json", "game");
    EXPECT_EQ(disk.SetAside(folder / "save.json"), folder / "save.aside-4.json");
    EXPECT_EQ(disk.Read(folder / "save.aside-4.json"), "game");

    disk.Write(folder / "lock" / "kept", "kept");
    EXPECT_EQ(DiskFileSystem().SetAside(folder / "lock"), folder / "lock.aside-1");
    EXPECT_EQ(disk.Read(folder / "lock.aside-1" / "kept"), "kept");
    EXPECT_FALSE(disk.IsTaken(folder / "lock") || disk.IsTaken(folder / "save.json"));
}

// Every name that SetAside gives is known for one set aside, whether it has an extension or not, and no other is.
TEST(DiskFileSystem, KnowsEveryNameThatItSetsAside)
{
    const QTemporaryDir scratch;
    const Path folder(scratch.path().toStdString());
    DiskFileSystem disk;
    for (const char* name : {"Zendesk.json", "backup.json.new", "lock", "device", ".hidden"})
    {
        disk.Write(folder / name, "kept");
        disk.Write(folder / name, "kept again");
        const Path first = disk.SetAside(folder / name);
        disk.Write(folder / name, "kept");
        const Path second = disk.SetAside(folder / name);
        EXPECT_TRUE(IsSetAside(first) && IsSetAside(second)) << first << " " << second;
        EXPECT_FALSE(IsSetAside(folder / name)) << name;
    }
    for (const char* name : {"Zendesk.aside-.json", "Zendesk.aside-1x.json", "lock.aside-", "lock.aside-x", "aside-1",
                             "Zendesk.json.aside"})
        EXPECT_FALSE(IsSetAside(name)) << name;
}

// The name that is taken for free is never looked at first: one made just before the renaming, by another program
// say, keeps what it holds, and the file goes to the next number.
TEST(DiskFileSystem, SetsAsideOverNothingMadeJustBeforeTheRenaming)
{
    const QTemporaryDir scratch;
    const Path folder = Path(scratch.path().toStdString()) / "data", device = folder / "device";
    DiskFileSystem().Write(device / "Zendesk.json", "half-writ");
    OpenedHold hold(folder);
    DiskFileSystem disk(folder);
    disk.KeepFolderHeldBy(hold);
    hold.beforeEach = [&] {
        hold.beforeEach = nullptr;
        DiskFileSystem().Write(device / "Zendesk.aside-1.json", "an earlier request");
    };
    EXPECT_EQ(disk.SetAside(device / "Zendesk.json"), device / "Zendesk.aside-2.json");
    EXPECT_EQ(disk.Read(device / "Zendesk.aside-1.json"), "an earlier request");
    EXPECT_EQ(disk.Read(device / "Zendesk.aside-2.json"), "half-writ");

    // Nor is one that a look cannot see for the moment.
    MemoryFileSystem memory;
    memory.Write("/data/Zendesk.aside-1.json", "an earlier request");
    memory.Write("/data/Zendesk.json", "half-writ");
    memory.FailLooksAt("/data/Zendesk.aside-1.json", 2);
    EXPECT_EQ(memory.SetAside("/data/Zendesk.json"), "/data/Zendesk.aside-2.json");
    EXPECT_EQ(memory.Read("/data/Zendesk.aside-1.json"), "an earlier request");
}

enum class Level
{
    Easy,
    Hard
};
BOOST_DESCRIBE_ENUM(Level, Easy, Hard)

struct Record
{
    int Count = 5;
    std::optional<std::string> Name;
    std::map<Level, std::vector<bool>> Wins;
    DateTime When = MinDate;
};
BOOST_DESCRIBE_STRUCT(Record, (), (Count, Name, Wins, When))

TEST(JsonMapping, WritesMembersInOrderAndReadsThemBack)
{
    const std::string text = R"({"Count":5,"Name":null,"Wins":{"Hard":[true]},"When":"0001-01-01T00:00:00.0000000Z"})";
    EXPECT_EQ(ToJsonText(Record{.Wins = {{Level::Hard, {true}}}}), text);
    EXPECT_EQ(ToJsonText(FromJsonText<Record>(text)), text);

    const auto partial = FromJsonText<Record>(R"({"Extra": 1, "When": "2026-01-01T02:00:00.5+02:00"})");
    EXPECT_EQ(partial.Count, 5);
    EXPECT_EQ(ToIsoText(partial.When), "2026-01-01T00:00:00.5000000Z");

    // Two keys of the text that are one key of the map: the later value is read over the earlier, in the earlier's
    // place.
    const auto counts = FromJsonText<nlohmann::ordered_map<int, int>>(R"({"2": 1, "1": 2, "02": 3})");
    EXPECT_THAT(counts, ElementsAre(std::pair(2, 3), std::pair(1, 2)));
}

TEST(JsonMapping, RefusesWhatDoesNotFit)
{
    for (const std::string& text : std::vector<std::string>{
             "", "[]", R"({"Count": "5"})", R"({"Count": 2147483648})", R"({"Count": 1.5})", R"({"Count": 1e300})",
             R"({"Count": null})", R"({"Wins": {"Absurd": []}})", R"({"When": "soon"})", std::string(100'000, '[')})
        EXPECT_THROW(FromJsonText<Record>(text), JsonError) << text.substr(0, 40);
}

// What is out of bounds is mended in place, each value alone, and everything else is read as it stands: the texts, the
// keys' order, and a key that comes again, which keeps its first place and takes its last value.
TEST(JsonText, MendsEachValueOutOfBoundsAloneAndReadsTheRestAsItStands)
{
    const std::string keys = R"("k1":1,"k2":2,"k3":3,"k4":4,"k5":5,"k6":6,"k7":7,"k8":8,"k9":9)";
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    const std::pair<std::string, std::string> cases[] = {
        {R"({"z":1,"b":1e999,"a":-2E+400,"c":"1e999"})", R"({"z":1,"b":null,"a":null,"c":"1e999"})"},
        {R"({"a\"1e999":[1e999, 0.5, 1e-999]})", R"({"a\"1e999":[null,0.5,0.0]})"},
        {"[" + std::string(400, '9') + ", -0, 12]", "[null,0,12]"},
        {R"({"b":1,"a":2,"b":3})", R"({"b":3,"a":2})"},
        {"{" + keys + R"(,"k2":"again","k10":10})",
         "{" + ReplaceAll(keys, "\"k2\":2", "\"k2\":\"again\"") + R"(,"k10":10})"},
        {R"({"a":1,"b":)" + deep + R"(,"c":2})",
         R"({"a":1,"b":)" + std::string(63, '[') + "null" + std::string(63, ']') + R"(,"c":2})"},
    };
    for (const auto& [text, mended] : cases)
        EXPECT_EQ(PrintJson(ParseJson(text, OutOfBounds::AsNull)), mended) << text;
}

// A text that is not JSON stays damage whatever is mended in it, and the complaint quotes the text's own bytes.
TEST(JsonText, RefusesWhatIsNotJsonQuotingOnlyItsOwnBytes)
{
    const std::tuple<std::string, OutOfBounds, std::string> cases[] = {
        {"NaN", OutOfBounds::AsNull, "line 1, column 1, after 'N'"},
        {R"({"a": Infinity})", OutOfBounds::AsNull, R"(after '{"a": I')"},
        {R"({"a": -Infinity})", OutOfBounds::AsNull, R"(after '{"a": -I')"},
        {R"({"a":1,"b":1e999e})", OutOfBounds::AsNull, R"(after '{"a":1,"b":1e999e')"},
        {"[1e999.5]", OutOfBounds::AsNull, "after '[1e999.'"},
        {"{\n\"a\": 1,\n\"b\": 1e999,\n\"c\" 3}", OutOfBounds::AsNull, R"(line 4, column 5, after '"c" 3')"},
        {R"({"a":1e999})", OutOfBounds::Refused, R"(A number out of range at line 1, column 10, after '{"a":1e999')"},
        {std::string(100, '[') + std::string(100, ']'), OutOfBounds::Refused, "nested too deeply"},
    };
    for (const auto& [text, outOfBounds, complaint] : cases)
        try
        {
            ParseJson(text, outOfBounds);
            ADD_FAILURE() << text;
        }
        catch (const JsonError& error)
        {
            EXPECT_THAT(error.what(), testing::HasSubstr(complaint)) << text;
            EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("null"))) << text;
        }
}

TEST(JsonMapping, SaysWhereAValueDoesNotFit)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Count": "5"})", "Count: Expected a whole number"},
        {R"({"Wins": {"Hard": [true, 1]}})", "Wins.Hard[1]: Expected true or false"},
        {R"({"Wins": {"Absurd": []}})", "Wins.Absurd: Expected the name of a value"},
        {"[]", "Expected an object"},
    };
    for (const auto& [text, complaint] : cases)
        try
        {
            FromJsonText<Record>(text);
            ADD_FAILURE() << text;
        }
        catch (const JsonError& error)
        {
            EXPECT_THAT(error.what(), testing::StartsWith(complaint));
        }
}

} // namespace
