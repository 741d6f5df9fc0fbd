#include "engine/io/PreferenceStore.h"
#include "engine/text/Json.h"
#include "support/TestRun.h"

#include <QTemporaryDir>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace
{

using namespace Engine;
using testing::AnyOf;
using testing::ElementsAre;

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
    for (const char* garbage : {R"({"a": 1, "b)", "[1]", "7"})
    {
        run.Disk->Write("/data/preferences.json", garbage);
        run.Launch();
        EXPECT_FALSE(Prefs().HasKey("a"));
        run.Quit();
        EXPECT_EQ(run.Disk->Read("/data/preferences.unreadable-" + std::to_string(++number) + ".json"), garbage);
    }
}

TEST(Preferences, AValueOfAnotherKindCostsThatValueOnly)
{
    for (const char* value : {"true", "1.5", "null", "[1]", R"({"c": 1})", "3000000000", "-2147483649"})
    {
        Testing::TestRun run;
        const std::string stored = fmt::format(R"({{"a": 1, "b": {}, "c": "text"}})", value);
        run.Disk->Write("/data/preferences.json", stored);
        run.Launch();
        EXPECT_EQ(Prefs().GetInt("a"), 1) << value;
        EXPECT_EQ(Prefs().GetString("c"), "text") << value;
        EXPECT_FALSE(Prefs().HasKey("b")) << value;
        EXPECT_TRUE(run.Logged(R"(The preference "b" is dropped)")) << value;
        run.Quit();
        const Json written = ParseJson(run.Disk->Read("/data/preferences.json"));
        EXPECT_EQ(written.value("a", 0), 1) << value;
        EXPECT_EQ(written.value("c", ""), "text") << value;
        EXPECT_FALSE(written.contains("b")) << value;
        EXPECT_FALSE(run.Disk->Exists("/data/preferences.unreadable-1.json")) << value;
    }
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
        {"saveTemp.json", "save.json",
         [](IFileSystem& disk, const Path& folder) {
             disk.Replace(folder / "save.json", "ours", folder / "saveTemp.json");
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
}

TEST(JsonMapping, RefusesWhatDoesNotFit)
{
    for (const std::string& text : std::vector<std::string>{
             "", "[]", R"({"Count": "5"})", R"({"Count": 2147483648})", R"({"Count": 1.5})", R"({"Count": 1e300})",
             R"({"Count": null})", R"({"Wins": {"Absurd": []}})", R"({"When": "soon"})", std::string(100'000, '[')})
        EXPECT_THROW(FromJsonText<Record>(text), JsonError) << text.substr(0, 40);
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
