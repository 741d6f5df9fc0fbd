// Whole games, with the position validated after every action.
#include "engine/io/PreferenceStore.h"
#include "game/flow/Configs.h"
#include "game/flow/GameController.h"
#include "game/flow/GameScenes.h"
#include "game/flow/GameScoreController.h"
#include "game/round/DealerController.h"
#include "game/save/GamePersistence.h"
#include "support/game/RandomHuman.h"
#include "support/game/ScriptedPlayer.h"

#include <gmock/gmock.h>

namespace
{

using namespace Canasta;
using namespace Testing;
using Engine::Prefs;
using testing::IsEmpty;

// One game to play through. The seed serves both the deal and the random human, so a failure can
// be repeated from these values alone.
struct Table
{
    std::uint32_t seed;
    int players;
    InstantTable::Pace pace;
    bool realComputers = false;
};

class RandomInput : public testing::TestWithParam<Table>
{
};

// A random player needs dozens of rounds for the usual score. Every launch of the app plays to the same score.
class ShortGame : public GameRun
{
protected:
    void Install(Engine::Runtime& runtime) override
    {
        GameRun::Install(runtime);
        // This comes after the base class has installed its part, and lowers the score for this
        // run's rules alone.
        Configs::Rules().pointsToWin = 3200;
    }
};

// Tells whether the human can still draw, discard or take a move back. A team that is canasta
// locked may not empty its hand, so a single card is a way on only for a team that is not locked;
// with the lock it takes two cards, or a move to undo.
bool HumanHasAWayOn()
{
    const HumanController& human = GameRun::Human();
    return GameRun::State() == TurnState::Draw || human.HandSize() > (human.team->canastaLocked ? 1 : 0) ||
           !CardsController::Live().GetLastHumanMoves().empty();
}

TEST_P(RandomInput, NeverBreaksThePositionOrLeavesTheTurnWithoutAWayOn)
{
    const auto [seed, players, pace, realComputers] = GetParam();
    ShortGame run;
    // An empty setup leaves the other seats to the game's real computer players.
    if (realComputers)
        run.Setup = {};
    run.Seed = seed;
    run.Pace = pace;
    run.FrameLength = Engine::Duration(0.2);
    run.Start([&] { Prefs().SetInt("Players", players); });

    RandomHuman human(seed);
    for (int action = 0; !run.Screens.GameBoard; ++action)
    {
        // A bound on the actions turns a game that hangs into a failure.
        ASSERT_LT(action, 50'000) << "The game does not end";
        // The question is cleared before its answer is given, so a new question that the answer
        // brings up is not wiped out.
        if (run.Screens.Question)
            std::exchange(run.Screens.Question, nullptr)(human.OneIn(2));
        // Between rounds there is no card to play, so the loop presses on to the next deal and
        // skips the checks of a turn.
        if (run.Screens.RoundBoard)
        {
            run.PressNext();
            run.Settle();
            continue;
        }

        human.OneIn(3) ? human.Fidget() : human.Play();
        ASSERT_THAT(FaultsOfPosition(), IsEmpty()) << "after action " << action;
        // A restart now and then in mid-round puts the save through the same checks as the play
        // itself.
        if (human.OneIn(60) && !RoundController::IsRoundOver())
            run.Restart();
        // Half of the steps are given no time, so that the next action can come while the last one
        // is still under way.
        run.Step(human.OneIn(2) ? 1 : 0);
        if (human.OneIn(4))
        {
            // A way on can be demanded only at rest, since cards may still be travelling before
            // that. Hence the pointer is let go and the table settles first.
            CardsController::Live().OnPointerUp();
            run.Settle();
            ASSERT_TRUE(run.Screens.RoundBoard || run.Screens.Question || HumanHasAWayOn());
        }
        // The restarts must find their own save good, without falling back to the backup.
        // HasFailure stops the game at the first fault, while the action that led to it is still
        // known.
        ASSERT_FALSE(run.Logged("backing up!") || HasFailure()) << "after action " << action;
        // Forgetting the log here makes the check above speak of one action only.
        run.ForgetLogAndCalls();
    }

    // The rounds on the final board must add up to the game's score, so a restart may neither lose
    // a round nor count it twice.
    ScorePair sum{};
    for (const ScorePair& round : run.Screens.GameBoard->PastScores)
        for (const TeamId team : BothTeams)
            sum[team] += round[team];
    EXPECT_EQ(sum, run.Screens.GameBoard->GameScores);
    EXPECT_EQ(Prefs().GetInt("Statistics_games_total"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    WholeGames, RandomInput,
    testing::Values(Table{1, 4, InstantTable::Pace::Instant}, Table{2, 2, InstantTable::Pace::Instant},
                    Table{3, 4, InstantTable::Pace::Animated}, Table{4, 2, InstantTable::Pace::Animated},
                    Table{5, 4, InstantTable::Pace::Animated, true}, Table{6, 2, InstantTable::Pace::Instant, true}));

TEST(WholeGames, PlayThemselvesWhenNoScreenIsConnected)
{
    std::vector<int> seeds;
    std::vector<Seat> starters;
    std::vector<GameStatus> statuses;
    TestRun run;
    run.Launch([&] {
        // The seed depends on how many rounds have begun: 100 for the first, 101 for the second
        // and so on, which the loop at the end relies on.
        GameSetup::Current() = {.CreatePlayer = [](Engine::SceneObject& object, Seat seat) -> PlayerController& {
                                    return object.Add<ScriptedPlayer>(seat);
                                },
                                .NextSeed = [&] { return 100 + static_cast<int>(seeds.size()); },
                                .FixedLevels = PerTeam<Difficulty>{Difficulty::Easy, Difficulty::Medium},
                                .SavesPositions = false};

        const Engine::Runtime& owner = Engine::Runtime::Current();
        GameEvents::Current().OnPlayBegins.Subscribe(owner,
                                                     [&] { seeds.push_back(*DealerController::Live().GetSeed()); });
        // Only the first turn after a round begins finds fewer starters than seeds, so one seat is
        // noted for each round.
        GameEvents::Current().OnTurnPlayed.Subscribe(owner, [&](Seat seat) {
            EXPECT_THAT(FaultsOfModel(), IsEmpty());
            if (starters.size() < seeds.size())
                starters.push_back(seat);
        });
        GameEvents::Current().OnRoundScored.Subscribe(
            owner, [&](const RoundResult& round) { statuses.push_back(round.Status); });

        Engine::Scenes().Define("Main", [](Engine::World& world) { world.Create<GamePreloader>("GamePreloader"); });
        DefineScenesWithoutScreen(Engine::Scenes());
    });
    ASSERT_TRUE(run.RunUntil([] { return Prefs().GetInt("Statistics_games_total") == 2; }, std::chrono::minutes(10)));

    // Only scored rounds are checked, as another may have begun since. The start moves on by one
    // seat a round and returns to the first seat with a new game: after two ongoing rounds and a
    // deciding one, inGame runs 0, 1, 2 and then 0 again.
    for (std::size_t round = 0, inGame = 0; round < statuses.size(); ++round)
    {
        EXPECT_EQ(seeds[round], 100 + static_cast<int>(round));
        EXPECT_EQ(starters[round], AllSeats[inGame % 4]);
        inGame = statuses[round] == GameStatus::ongoing ? inGame + 1 : 0;
    }
    EXPECT_EQ(RoundController::Live().GetPlayer(Seat::Top)->difficulty, Difficulty::Easy);
    EXPECT_FALSE(Prefs().HasKey("DiffPlayed"));
}

} // namespace
