// Nothing that a finger, a disk or a server does may crash the app, hang it or lose the game.
//
// Every test runs a few fixed seeds. CANASTA_SOAK=N runs N times as many, and CANASTA_SOAK_SEED chooses the first.
#include "app/whole/RoughRun.h"
#include "engine/io/Resources.h"
#include "game/flow/GameScoreController.h"
#include "game/round/DealerController.h"
#include "game/save/GamePersistence.h"
#include "support/game/Validator.h"

#include <gmock/gmock.h>

#include <set>

namespace Canasta
{
namespace
{

using namespace Engine;
using namespace std::chrono_literals;
using Testing::Dice;
using testing::IsEmpty;
using Testing::RoughRun;

// The order lets any four seeds in a row meet all four combinations of device and ad supply.
constexpr const char* Devices[] = {R"({"base": "phone", "ads": "fill"})", R"({"base": "tablet", "ads": "no-fill"})",
                                   R"({"base": "tablet", "ads": "fill"})", R"({"base": "phone", "ads": "no-fill"})"};

const char* DeviceFor(int seed)
{
    // The seed must not be negative, or the remainder would be a negative index. Seed 6 gives 6 %
    // 4 = 2, the tablet with fill.
    return Devices[seed % std::ssize(Devices)];
}

/// Stops at the first seed that fails, and names it.
void ForSeeds(int count, const std::function<void(int)>& trial)
{
    // An unset variable reads as 0, so a plain run starts at seed 0. With a count of 3,
    // CANASTA_SOAK=10 and CANASTA_SOAK_SEED=40, the seeds are 40 to 69.
    const int first = qEnvironmentVariableIntValue("CANASTA_SOAK_SEED");
    const int end = first + count * std::max(qEnvironmentVariableIntValue("CANASTA_SOAK"), 1);
    // A fatal assertion in a trial returns only from that trial, so the loop itself has to look
    // for failures.
    for (int seed = first; seed < end && !testing::Test::HasFailure(); ++seed)
    {
        SCOPED_TRACE(fmt::format("CANASTA_SOAK_SEED={}", seed));
        trial(seed);
        // Each pass overwrites the property, so the report ends up with the number of seeds tried,
        // a failing one included.
        testing::Test::RecordProperty("seeds", seed - first + 1);
    }
}

TEST(WholeApp, PlayGoesOnAfterAnyInput)
{
    constexpr int Bursts = 3;
    constexpr int InputsInBurst = 50;
    ForSeeds(4, [](int seed) {
        RoughRun run(DeviceFor(seed), seed);
        run.LaunchWithoutTutorial();
        for (int input = 1; input <= Bursts * InputsInBurst && !HasFailure(); ++input)
        {
            SCOPED_TRACE(fmt::format("input {}", input));
            run.Poke();
            run.Validate();
            // The remainder is tested first, so PlayOn runs only after inputs 50, 100 and 150.
            // Between those, the effects of the inputs pile up.
            ASSERT_TRUE(input % InputsInBurst != 0 || run.PlayOn()) << testing::PrintToString(run.Screen.Texts());
        }
    });
}

/// A game that is one discard from the end of its first round, with the app closed.
struct EndOfRound : RoughRun
{
    explicit EndOfRound(int seed) : RoughRun(Devices[0], seed)
    {
        // EXPECT, because GoogleTest's fatal assertions cannot be used in a constructor.
        EXPECT_TRUE(Resume(OneDiscardFromGoingOut()));
        Quit();
        // Counted after Quit, so that a fault can be placed relative to the first disk operation
        // of the next start.
        FirstOperation = Disk->CountOperations();
    }

    /// A start, a round's end, a deal and a quit, each with whatever the modules write then.
    void PlayIntoNextRound()
    {
        ASSERT_TRUE(LaunchIntoGame());
        ASSERT_TRUE(PlayOn());
        ASSERT_TRUE(PlayOn());
        Quit();
    }

    // Two outcomes pass: one recorded round, with scores equal to it and a new hand, or no record,
    // with empty scores and the single card still in hand. A mixture fails, such as a recorded
    // round beside the old one-card hand, which could be played and counted again.
    void ExpectRoundCountedOnceOrStillToPlay()
    {
        Disk->Reboot();
        LaunchWithoutTutorial();
        // The predicate is polled from the launch on, so it tests Instance before it uses Live.
        // The hand can be judged only once the deal is over.
        ASSERT_TRUE(RunUntil([] { return DealerController::Instance() && DealerController::Live().HasFinished(); }));
        const std::vector<ScorePair> rounds = GamePersistence::LoadPastRoundScores();
        ASSERT_LE(rounds.size(), 1U);
        EXPECT_EQ(GameScoreController::GetCurrentScores(), rounds.empty() ? ScorePair{} : rounds.front());
        EXPECT_EQ(Hand().size() == 1, rounds.empty());
        EXPECT_TRUE(PlayOn());
    }

    int FirstOperation;
};

void ForDiskOperations(const std::function<void(MemoryFileSystem&, int)>& arrangeFault)
{
    // A run without faults counts the operations first. It uses the same seed 0 as the faulty runs
    // below, so that an offset means the same step in both. The count must be above zero, as it is
    // the divisor below.
    const int operations = [] {
        EndOfRound run(0);
        run.PlayIntoNextRound();
        return run.Disk->CountOperations() - run.FirstOperation;
    }();
    testing::Test::RecordProperty("operations", operations);

    // With a prime stride, a few seeds are spread out and as many seeds as operations reach every one.
    ForSeeds(3, [&](int seed) {
        EndOfRound run(0);
        // The seed chooses only where the fault falls. With 300 operations, seeds 0, 1 and 2 give
        // offsets 0, 109 and 218. The LL factor keeps the product of a large seed from overflowing
        // an int.
        arrangeFault(*run.Disk, run.FirstOperation + static_cast<int>(seed * 1009LL % operations));
        ASSERT_NO_FATAL_FAILURE(run.PlayIntoNextRound());
        run.ExpectRoundCountedOnceOrStillToPlay();
    });
}

TEST(WholeApp, APowerCutLosesNoGame)
{
    ForDiskOperations([](MemoryFileSystem& disk, int operation) { disk.CutPowerAt(operation); });
}

TEST(WholeApp, AFullDiskStopsNothingAndLosesNoGame)
{
    ForDiskOperations([](MemoryFileSystem& disk, int operation) { disk.FailAt(operation, 1'000'000); });
}

std::string WithBytesDamaged(std::string text, Dice& chance)
{
    // Range leaves out its upper bound, which the indexing in Mutated relies on too, so the place
    // is inside the text.
    const auto anyPlace = [&] { return static_cast<std::size_t>(chance.Range(0, static_cast<int>(text.size()))); };
    const std::size_t place = anyPlace();
    switch (chance.Range(0, 4))
    {
    case 0: return text.substr(0, place);
    // Removes one to seven bytes, or fewer near the end, where erase stops by itself.
    case 1: return text.erase(place, chance.Range(1, 8));
    case 2: return text.insert(place, text.substr(anyPlace(), 6));
    default: return text.replace(place, 1, 1, static_cast<char>(chance.Range(0, 256)));
    }
}

/// Damaged bytes seldom get past the parser, so most mutations leave good JSON with a bad value in it.
std::string Mutated(const std::string& text, Dice& chance)
{
    // Wrong types stand beside the limits of a 32-bit integer, a number far beyond them, and
    // strings that themselves hold JSON, such as "{}" as opposed to {}.
    static const Json oddValues =
        ParseJson(R"([null, true, -1, 0, 1, 3, 99, 2147483647, -2147483648, 1e30, 0.5, "", "|",
        "3H", "Joker|Joker|Joker|Joker|Joker", "AS|AS|AS", "{}", "[null]", [], [null], {}])");
    // One mutation in four damages bytes. The others need a text that parses.
    if (chance.Range(0, 4) == 0)
        return WithBytesDamaged(text, chance);

    Json record = ParseJson(text);
    for (int changes = chance.Range(1, 4); changes > 0; --changes)
    {
        Json* value = &record;
        // The walk always leaves a root that has members, then goes deeper with a chance of four
        // in five until it meets a plain or empty value. In {"a": {"b": 1}} it replaces "a" one
        // time in five and "b" otherwise. An empty root is itself replaced.
        while (value->is_structured() && !value->empty() && (value == &record || chance.Range(0, 5) > 0))
            value = &*std::next(value->begin(), chance.Range(0, static_cast<int>(value->size())));
        *value = oddValues[chance.Range(0, static_cast<int>(oddValues.size()))];
    }
    return PrintJson(record);
}

void ExpectPlayableStart(RoughRun& run)
{
    run.LaunchWithoutTutorial();
    ASSERT_TRUE(run.PlayOn()) << testing::PrintToString(run.Screen.Texts());
    // The model is checked only when the game waits for the human. Not getting there within the
    // time is no failure.
    if (run.RunUntil(RoughRun::IsWaitingForHuman, 30s))
    {
        EXPECT_THAT(Testing::FaultsOfModel(), IsEmpty());
    }
}

struct DamagedFile : testing::TestWithParam<std::string>
{
};

TEST_P(DamagedFile, StillLeadsToAGame)
{
    ForSeeds(3, [](int seed) {
        RoughRun run(DeviceFor(seed), seed);
        ASSERT_TRUE(run.LaunchIntoGame() && run.PlayOn());
        const Path folder = DataFolder();
        run.Quit();

        const Path file = folder / (GetParam() + ".json");
        const std::string text = Mutated(run.Disk->Read(file), run.Chance);
        SCOPED_TRACE(text);
        run.Disk->Write(file, text);
        // With its save cut down to a lone brace, the app cannot simply load that and leave the
        // damaged backup unread.
        if (GetParam() == "backup")
            run.Disk->Write(folder / "save.json", "{");
        ExpectPlayableStart(run);
    });
}

// The parameter becomes part of the test's name, where GoogleTest allows no dot, so the extension
// is added in the test.
INSTANTIATE_TEST_SUITE_P(WholeApp, DamagedFile, testing::Values("save", "backup", "preferences"),
                         [](const auto& info) { return info.param; });

TEST(WholeApp, DamagedRemoteSectionsStillLeadToAGame)
{
    const Json sections = ParseJson(Resources::Load("RemoteConfigDefaults.json").value());
    const std::map<std::string, std::string> samples{
        {"AdsConfig", R"({"MediationType": 0, "MinDaysSinceInstall": 0, "MinSecondsBetweenInterstitials": 1,
            "InterstitialEvents": [1], "InterstitialProbabilities": [100]})"},
        {"ad_revenue_params", R"({"Threshold": 0.01, "ShouldSendToFacebookAsIap": true, "FacebookThreshold": 0.07})"},
        {"analytics_config", R"({"IgnoreGroups": ["game", "ads"]})"},
        {"BreadcrumbsConfig", R"({"Enabled": true, "AddOnTopOfDebugLog": true})"},
        {"custom_events_config",
         R"({"Conditions": [{"Name": "two", "Limit": {"Metric": "Launches", "MinValue": 2}, "Conditions": [[]]}]})"},
        {"InventoryConfig", R"({"InitialItems": [{"ItemId": "gift", "Count": 2}],
            "Hooks": [{"ItemId": "gift", "Hook": "hook_first_not_exist", "Data": {"Items": [{"ItemId": "hat"}]}}]})"},
        {"StoreConfig", R"({"PriceLists": [{"PriceListId": "main", "Items": [{"ItemId": "hat", "Price": 100}]}]})"}};
    // Some sections have no default, so the samples name them too.
    std::set<std::string> keys(sections.at("_keys").begin(), sections.at("_keys").end());
    // The set drops names that are in both lists and keeps a fixed order, so a seed deals the same
    // mutations to the same sections each time.
    for (const auto& [key, sample] : samples)
        keys.insert(key);
    ForSeeds(3, [&](int seed) {
        RoughRun run(DeviceFor(seed), seed);
        std::string served;
        for (const std::string& key : keys)
        {
            // A section without a sample starts as an empty object, so unless its bytes are
            // damaged it is replaced as a whole.
            const std::string text = Mutated(samples.contains(key) ? samples.at(key) : "{}", run.Chance);
            run.SetSection(key, text);
            served += key + ": " + text + "\n";
        }
        SCOPED_TRACE(served);
        // The second start finds the sections in its cache.
        ExpectPlayableStart(run);
        ExpectPlayableStart(run);
    });
}

} // namespace
} // namespace Canasta
