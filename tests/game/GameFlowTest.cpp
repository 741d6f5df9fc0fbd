/*
 * Plays rounds and games through GameRun and checks what reaches the score boards, the stored
 * preferences and the scene. A position written as card codes is resumed, moved on by the human's
 * plays, and then read back from run.Screens, Prefs() or the live controllers. Preferences are
 * shared state: a case writes them directly to set up a past, and the game's own saving code
 * changes them afterwards. The ads, the scenario and the tutorial implement presentation
 * interfaces, and each is declared ahead of the run that uses it so that it outlives that run.
 */
#include "Tessel/events/EventManager.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Resources.h"
#include "game/flow/GameController.h"
#include "game/flow/GameScoreController.h"
#include "game/round/ViewChangesController.h"
#include "game/save/GamePersistence.h"
#include "support/game/GameRun.h"

#include <gmock/gmock.h>

namespace
{

using namespace Canasta;
using namespace Testing;
using Engine::Prefs;
using testing::ElementsAre;

// The human has drawn and holds one king, so discarding it goes out. Us has a canasta of seven
// natural aces and one of five fours with two wild cards. Hands 1 and 3 belong to Them, who hold
// two red threes and have laid nothing.
const Position AboutToGoOut{.hands = {"KH", "QH|2C", "5C", "Joker"},
                            .us = {"AH|AH|AS|AS|AD|AD|AC", "4H|4H|4S|4S|4D|2D|Joker"},
                            .redThrees = {"3H", "3H|3D"},
                            .discards = "QC",
                            .drawn = true};

TEST(Scoring, AddsUpEachPartOfARound)
{
    GameRun run;
    run.Resume(AboutToGoOut, {100, 200});
    run.Discard("KH");

    const RoundResult& result = run.Screens.RoundBoard.value();
    // Going out gives 100, the natural canasta 500 and the mixed one 300. The cards laid give 235:
    // seven aces at 20, five fours at 5, a two at 20 and a joker at 50. The partner's 5C costs 5
    // and the red three adds 100, so the total is 100 + 500 + 300 + 235 - 5 + 100 = 1230.
    EXPECT_EQ(result.RoundScores[TeamId::Us], (TeamScore{100, 500, 300, 235, 5, 100, 1230}));
    // The queen, the two and the joker still in hand cost 10 + 20 + 50 = 80. Red threes count
    // against a side without melds, so the total is -80 - 200 = -280.
    EXPECT_EQ(result.RoundScores[TeamId::Them], (TeamScore{0, 0, 0, 0, 80, -200, -280}));
    EXPECT_EQ(result.Victor, 0);
    EXPECT_EQ(result.OldGameScores, (ScorePair{100, 200}));
    // Round totals are added to the old scores: 100 + 1230 = 1330 and 200 - 280 = -80.
    EXPECT_EQ(result.GameScores, (ScorePair{1330, -80}));
    EXPECT_EQ(result.Round, 1);
}

TEST(Scoring, NobodyGoesOutWhenTheStockRunsOut)
{
    // One card is left in the stock, so the next draw empties it. Us holds all four red threes and
    // has no melds.
    Position position{.hands = {"KH|KS", "", "5C|6C"}, .redThrees = {"3H|3H|3D|3D"}, .discards = "QC", .stockSize = 1};
    // Turn 0 is the human's and needs moves from here. On turn 1 the rival plays by itself once
    // the position is resumed.
    for (const int turn : {0, 1})
    {
        GameRun run;
        position.turn = turn;
        run.Resume(position);
        if (turn == 0)
        {
            // The human may play the last card. That position is not saved, so a restart plays the turn again.
            run.DrawFromStock();
            run.Restart();
            run.DrawFromStock();
            run.Discard("KH");
        }
        const RoundResult& result = run.Screens.RoundBoard.value();
        EXPECT_TRUE(result.OutOfCards);
        // All four red threes count double, 4 x 100 x 2 = 800, and the sign is negative because
        // the side has laid nothing.
        EXPECT_EQ(result.RoundScores[TeamId::Us].RedThrees, -800);
        EXPECT_EQ(result.RoundScores[TeamId::Us].GoingOut, 0);
        EXPECT_EQ(result.RoundScores[TeamId::Them].Total, -10);
    }
}

TEST(GameScore, DecidesTheMinimumAndTheStatus)
{
    GameRun run;
    run.Start();
    // The pairs sit on both sides of each threshold: below 0 the minimum is 15, from 0 it is 50,
    // from 1500 it is 90 and from 3000 it is 120.
    for (const auto& [score, minimum] :
         {std::pair(-1, 15), {0, 50}, {1499, 50}, {1500, 90}, {2999, 90}, std::pair(3000, 120)})
    {
        GameScoreController::ForceGameScores(0, score);
        EXPECT_EQ(GameScoreController::GetTeamMinimumPlayValue(TeamId::Them), minimum);
    }

    using enum GameStatus;
    // A game ends once a side has 5000, and the higher score wins even if both are past it, as
    // with 5100 to 5200. Equal scores past 5000 are a draw, while 4999 each plays on.
    for (const auto& [us, them, status] :
         {std::tuple(4999, 4999, ongoing), {5000, 4900, teamUS}, {5100, 5200, teamThem}, std::tuple(5100, 5100, draw)})
    {
        GameScoreController::ForceGameScores(us, them);
        EXPECT_EQ(GameScoreController::GetGameStatus(), status);
    }
}

// Records when an ad is asked for and keeps its closing action instead of running it, so the test
// can look at the game while the ad is still open. A later Show replaces the kept action.
struct Ads : IInterstitials
{
    std::vector<Tessel::InterstitialShowEvent> moments;
    Engine::Action close;

    void Show(Tessel::InterstitialShowEvent moment, Engine::Action onClose) override
    {
        moments.push_back(moment);
        close = std::move(onClose);
    }
};

TEST(GameEnd, IsCountedAndErasedBeforeTheAdsAndBoardsEvenIfAPromptFails)
{
    Ads ads;
    GameRun run;
    run.Resume(AboutToGoOut, {4000, 0});
    // One win is already counted, so winning this game completes a streak of two and raises the
    // level to Hard.
    Prefs().SetInt("DiffPlayed", 1);
    Presentation::Connect<IInterstitials>(ads, Engine::Runtime::Current());
    // This prompt throws when it is run. The game has to log the error and still go on to the
    // round board.
    Tessel::EventManager::Instance().EnqueueDistraction(
        {Engine::Runtime::Current(), "Rating", []() -> bool { throw std::runtime_error("No store"); }}, 0);

    // The round brings Us to 4000 + 1220 = 5220, which ends the game. The checks that follow run
    // before the ad is closed, so they prove that the result is stored and the saved game erased
    // by then.
    run.FinishRound();
    EXPECT_EQ(Prefs().GetString("Diff"), "Hard");
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs().GetInt("DiffPlayed", -1), 0);
    EXPECT_EQ(Prefs().GetInt("Statistics_games_wins"), 1);
    EXPECT_FALSE(Prefs().HasKey("US") || Prefs().HasKey("0") || run.Saved().wasSaved || run.Screens.RoundBoard);

    // Closing the first ad lets the prompt run and the round board appear. Next then asks for the
    // second ad, and closing that one shows the game board.
    ads.close();
    EXPECT_TRUE(run.Logged("No store"));
    run.PressNext();
    ads.close();
    using enum Tessel::InterstitialShowEvent;
    EXPECT_THAT(ads.moments, ElementsAre(EndRoundBeforeResults, EndGameBeforeResults));
    EXPECT_THAT(run.Screens.GameBoard.value().PastScores, ElementsAre(ScorePair{1220, -280}));

    run.PressNext();
    run.Settle();
    EXPECT_EQ(RoundController::Live().GetPlayer(Seat::Left)->difficulty, Difficulty::Hard);
    EXPECT_TRUE(RoundController::IsFirstRound());
}

TEST(StoredKeys, TheLevelFollowsStreaksOfTwo)
{
    using enum Difficulty;
    // Each case is level, streak and result, then the level and streak expected. Wins count up and
    // losses down, and a change of direction starts again at 1 or -1, so a win after -1 gives 1
    // and not 0. The second in a row moves the level and resets the streak. A win at Hard or a
    // loss at Easy leaves both values alone.
    const std::tuple<Difficulty, int, bool, Difficulty, int> cases[] = {
        {Medium, 0, true, Medium, 1},   {Medium, 1, true, Hard, 0},   {Medium, -1, true, Medium, 1},
        {Medium, 1, false, Medium, -1}, {Medium, -1, false, Easy, 0}, {Hard, -1, true, Hard, -1},
        {Easy, -1, false, Easy, -1}};
    const LaunchedRun run;
    for (const auto& [level, streak, won, nextLevel, nextStreak] : cases)
    {
        Prefs().SetString("Diff", Engine::EnumName(level));
        Prefs().SetInt("DiffPlayed", streak);
        GamePersistence::SaveDifficultyAtEndGame(won, level);
        EXPECT_EQ(std::pair(GamePersistence::LoadStoredDifficulty(), Prefs().GetInt("DiffPlayed")),
                  std::pair(nextLevel, nextStreak));
    }
    // Names are matched by case, so this one is unknown and the level falls back to Medium.
    Prefs().SetString("Diff", "hard");
    EXPECT_EQ(GamePersistence::LoadStoredDifficulty(), Medium);
}

TEST(StoredKeys, RoundStatisticsStartFromTheFirstRoundAndTruncateTheAverage)
{
    using enum StatisticsItem;
    const LaunchedRun run;
    GamePersistence::SaveRoundScoreStatistics(-2);
    GamePersistence::SaveRoundScoreStatistics(-5);
    // Both scores are negative, so a best that started from 0 would wrongly stay at 0.
    EXPECT_EQ(GamePersistence::LoadStatisticItem(Statistics_round_best), -2);
    EXPECT_EQ(GamePersistence::LoadStatisticItem(Statistics_round_worst), -5);
    // The sum is -7 over two rounds, and -3.5 is cut towards zero to -3.
    EXPECT_EQ(GamePersistence::LoadStatisticItem(Statistics_round_average), -3);
    GamePersistence::DeleteStatisticsData();
    // With no rounds stored the average is 0, not a division by zero.
    EXPECT_EQ(GamePersistence::LoadStatisticItem(Statistics_round_average), 0);
}

// A lifetime's sums stop at the ends of what they can hold, rather than wrap round to the other end.
TEST(StoredKeys, ALifetimesSumsStopAtTheirEnds)
{
    using enum StatisticsItem;
    constexpr int Most = std::numeric_limits<int>::max(), Least = std::numeric_limits<int>::min();
    const LaunchedRun run;
    for (const auto& [storedSum, roundScore, sum] :
         {std::tuple(Most - 10, 1'000, Most), std::tuple(Least + 10, -1'000, Least), std::tuple(-10, 30, 20)})
    {
        SCOPED_TRACE(storedSum);
        // This key holds the sum, not the average. With the count set to 0, saving one round makes
        // it 1, so the average read back equals the new sum.
        Prefs().SetInt("Statistics_round_average", storedSum);
        Prefs().SetInt("Stat_RoundSaved", 0);
        GamePersistence::SaveRoundScoreStatistics(roundScore);
        EXPECT_EQ(GamePersistence::LoadStatisticItem(Statistics_round_average), sum);
    }
    Prefs().SetInt("Statistics_games_total", Most);
    // A win also raises the total of games, which is already at its limit and must stay there.
    GamePersistence::IncrementAndSaveGameStatistics(Statistics_games_wins);
    EXPECT_EQ(GamePersistence::LoadStatisticItem(Statistics_games_total), Most);
}

TEST(Scenes, OnlyTheFirstRoundOfAGameIsAnnounced)
{
    int announced = 0;
    GameRun run;
    // Subscribing inside the start callback comes early enough to hear the first round being
    // announced.
    run.Start([&] {
        Tessel::EventManager::Instance().GameRoundStarted.Subscribe(Engine::Runtime::Current(), [&] { ++announced; });
    });
    run.FinishRound();
    run.PressNext();
    GameController::CreateNewRound(false);
    run.Settle();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(GameController::Live().StartingPlayerIndex, 1);
}

TEST(Scenes, ANewGameAtAnyMomentOfLoadingLeavesOneOfEach)
{
    for (int frames = 0; frames < 6; ++frames)
    {
        GameRun run;
        run.Start();
        const std::size_t objects = Engine::Scenes().CountObjects();
        // Odd values start a new round and even ones a new game, and the halved value is how many
        // frames that start gets before another game interrupts it. So 4 and 5 interrupt a game
        // and a round after two frames.
        frames % 2 ? GameController::CreateNewRound(false) : GameController::CreateNewGame(false, true);
        run.Step(frames / 2);
        GameController::CreateNewGame(true, false);
        run.Step(10);
        run.Settle();
        // The count equals that of one settled game, so the interrupted start left no second set
        // of objects behind.
        EXPECT_EQ(Engine::Scenes().CountObjects(), objects) << frames;
        EXPECT_EQ(run.Human().HandSize(), 11);
    }
}

struct Scenario : IScenarioSource
{
    std::optional<std::string> TryToLoadSaveData() override
    {
        return Position{.hands = {"KH|KS", "", "5C|6C"}, .discards = "QC"}.ToRecord().ToText();
    }
    bool TryToLoadDifficulty() override { return false; }
    bool TryToLoadScores() override { return false; }
    // The first name is the top card. The 200 separators put 9D at place 204, beyond the 108 cards
    // of two packs, so the list may be longer than the stock.
    std::string TryToLoadTopStockCards() override { return "3H|Q|Joker|AS" + std::string(200, '|') + "9D"; }
};

TEST(Scenarios, BecomeTheSavedGameAndForceTheTopOfTheStock)
{
    Scenario scenario;
    GameRun run;
    run.Start([&] { Presentation::Connect<IScenarioSource>(scenario, Engine::Runtime::Current()); });
    EXPECT_EQ(run.Saved().discards, "QC");
    // The top of the stock is the end of the list, so the fourth card from the top is at index 3
    // in reverse.
    EXPECT_EQ(CardsController::Live().GetStockPileCards().rbegin()[3]->GetShortName(), "AS");

    run.DrawFromStock();
    EXPECT_THAT(GetCardsCode(run.Us().RedThrees.Cards), testing::StartsWith("3H"));
    // The red three goes to the table and another card replaces it, so the two kings become three
    // cards.
    EXPECT_EQ(run.Human().HandSize(), 3);
}

// Keeps the state as a plain number that each AdvanceState raises by one. ShowOpening moves on at
// once, so the opening waits for no tap.
struct Tutorial : ITutorial
{
    TutorialState state = TutorialState::opening;

    bool IsRunning() const override { return true; }
    TutorialState GetCurrentState() const override { return state; }
    void AdvanceState() override { state = static_cast<TutorialState>(static_cast<int>(state) + 1); }
    void ShowOpening() override { AdvanceState(); }
    std::string GetCardSet() const override { return Engine::Resources::Load("game/TutorialCardSet.json").value(); }
};

TEST(TutorialGame, AdvancesWithTheHumansPlaysAndLeavesTheSavedGameAlone)
{
    Tutorial tutorial;
    GameRun run;
    run.Resume(AboutToGoOut, {100, 200});
    const std::string saved = run.SaveText();
    run.Start([&] { Presentation::Connect<ITutorial>(tutorial, Engine::Runtime::Current()); });
    EXPECT_EQ(CardsController::GetStockCardCount(), 32);

    run.DrawFromStock();
    run.Select("8D");
    // Neither a second tap nor ClearSelection drops the card while the tutorial runs, so it joins
    // the two eights melded next.
    run.Select("8D");
    CardsController::Live().ClearSelection();
    EXPECT_EQ(run.Selection(), "8D");
    run.Meld("8S|8H");
    run.Meld("Joker", Rank::Eight);
    EXPECT_EQ(tutorial.state, TutorialState::first_tapAnywhere);
    // Three eights at 10 and a joker at 50 make 80.
    EXPECT_EQ(run.Table().GetMeldPoints(TeamId::Us), "80");
    EXPECT_FALSE(run.Screens.UndoShown);

    GameController::CreateNewGame(false, false);
    EXPECT_EQ(run.SaveText(), saved);
    EXPECT_EQ(GamePersistence::LoadGameScore(), (ScorePair{100, 200}));
}

TEST(ViewChanges, PlaybacksTakeTurnsAndPlayEachStepOnce)
{
    std::string played;
    LaunchedRun run;
    auto& queue = Engine::Scenes().Create<ViewChangesController>("Queue");
    const auto note = [&](char step) { return [&played, step] { played += step; }; };

    // The first step registers 'b' while the playback runs, so 'b' still belongs to it, after 'a'.
    // The 'c' registered by the closing action '1' waits for the next playback and comes before
    // '2'.
    queue.RegisterViewChange([&] { queue.RegisterViewChange(note('b')); });
    queue.RegisterViewChange(note('a'));
    queue.PlayChanges([&] {
        played += '1';
        queue.RegisterViewChange(note('c'));
    });
    queue.PlayChanges(note('2'));
    queue.PlayChanges(note('3'));
    run.Step(10);
    EXPECT_EQ(played, "ab1c23");

    played.clear();
    // The first step asks for an instant playback inside the running one. That plays the waiting
    // 'd' and then '4', and the outer playback ends with '5' without playing 'd' again.
    queue.RegisterViewChange([&] { queue.PlayChangesInstantly(note('4')); }, Engine::Seconds(1));
    queue.RegisterViewChange(note('d'));
    queue.PlayChanges(note('5'));
    run.RunFor(std::chrono::seconds(2));
    EXPECT_EQ(played, "d45");
}

} // namespace
