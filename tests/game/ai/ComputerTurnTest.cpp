/*
 * Sets up single positions, lets the computer players act on them, and compares the hand, the log
 * and the score that result. Resume plays on until the human is needed, the round is over or the
 * partner asks whether to go out, so the expectations can follow it directly. A table of cases
 * covers the rival in a game of two; the tests after it cover the end of the stock, the levels,
 * and the partner's question in a game of four. The next card of the stock is fixed through
 * TopOfStock, which has to be set before Resume.
 */
#include "ComputerRun.h"
#include "game/flow/GameController.h"

#include <gmock/gmock.h>

namespace
{

using namespace Canasta;
using enum Difficulty;
using Testing::ComputerRun;
using Testing::Position;

// Three queens on the table mean that the team has opened, so the minimum for a first meld plays
// no part.
const std::string Queens = "QH|QS|QD";
// Seven cards make a canasta, which a team needs before it may go out.
const std::string CanastaOfJacks = "JH|JH|JS|JS|JD|JD|JC";

// One turn of the rival in a game of two.
struct Turn
{
    // The suite uses this as the name of the test, so it must be unique and hold only letters and
    // digits.
    std::string name;
    Difficulty level;
    std::string hand;
    std::vector<std::string> melds;
    // The last card is the top one: in "KD|3S" the black three lies on the king and blocks the
    // pile.
    std::string pile;
    // A text that the turn must log. It pins the reason for a move, as the same hand could come
    // about in another way.
    std::string logs;
    // Compared as text, so the order counts: kept cards first, then those drawn or taken. Empty
    // means that the rival has gone out.
    std::string handAfter;
    // Shows up in the hand of a rival that draws from the stock and keeps the card, and is missing
    // when it takes the pile.
    std::string topOfStock = "4C";
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of Turn.
void PrintTo(const Turn& turn, std::ostream* out)
{
    *out << turn.hand;
}

class RivalTurn : public testing::TestWithParam<Turn>
{
};

// To trace one case: with 2H|KH|9H and the pile 8H|7H|KD, the rival melds KD with its king and the
// wild two, picks up 8H and 7H, and discards 9H, which leaves "8H|7H".
TEST_P(RivalTurn, IsPlayedForItsReason)
{
    const Turn& turn = GetParam();
    ComputerRun game(turn.level);
    game.TopOfStock = turn.topOfStock;
    // Hands are listed as Bottom, Left, Top, Right. The two empty ones leave a game of two, in
    // which turn 1 is the seat at the top.
    game.Resume(Position{
        .hands = {{"AC|KC|TC|8C|7C|5C", "", turn.hand, ""}}, .them = turn.melds, .discards = turn.pile, .turn = 1});

    EXPECT_TRUE(game.Logged(turn.logs)) << Engine::Join(game.LogLines(), "\n");
    EXPECT_EQ(game.Hand(Seat::Top), turn.handAfter);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Computer, RivalTurn, testing::Values(
    Turn{"BlackThreeBlocksThePile", Medium, "KH|KS|9H", {Queens}, "KD|3S", "Top | Discard pile blocked", "KH|KS|4C"},
    Turn{"FrozenPileNeedsANaturalPair", Medium, "2H|KH|9H", {Queens}, "2S|KD", "CAN buy from discard: False", "2H|9H|4C"},
    Turn{"OpenPileTakesOneNaturalAndAWild", Medium, "2H|KH|9H", {Queens}, "8H|7H|KD", "Has Few cards on hands!", "8H|7H"},
    Turn{"PairFollowsTopCardOfFrozenPile", Medium, "QC|QC|9H", {Queens}, "2S|8H|QH", "Has a wild in the discard pile!", "8H"},
    Turn{"MediumTakesLargePileWithOddHand", Medium, "KH|KS|9H", {Queens}, "AH|TH|8H|7H|6H|5H|4H|KD",
         "lots of cards in the discard pile!", "AH|TH|8H|7H|6H|5H|4H"},
    Turn{"MediumOverlooksItWithEvenHand", Medium, "KH|KS|9H|9S", {Queens}, "AH|TH|8H|7H|6H|5H|4H|KD",
         "Buying from Stock: 4C", "KH|KS|9H|9S"},
    Turn{"HardTakesOneKingForItsPair", Hard, "AH|KH|KS|TH|9H|8H", {Queens}, "KD",
         "Consideration of cards in the discardPile... | Value: 30", "AH|9H|8H"},
    Turn{"HardKeepsItsWildForTheFirstCanasta", Hard, "2H|KH|9H|8H", {Queens}, "9S|KD",
         "NO, Will cost wilds and is canasta locked", "2H|KH|9H|8H"},
    Turn{"HardCountsAWildInThePileForTheRival", Hard, "KH|9H|8H", {Queens}, "Joker|7H",
         "(HARD) Discard Pile Value to Rival: 105", "KH|9H|8H"},
    Turn{"OpeningWithThePile", Medium, "AH|AS|KH|9H|8H", {}, "7H|AD", "BUYING FROM DISCARD, Enough Value", "9H|8H|7H"},
    Turn{"OpeningBelowTheMinimumIsUndone", Medium, "5H|5S|KH|9H|8H", {}, "7H|5D", "PLAY FAILED", "5H|5S|9H|8H|4C"},
    Turn{"WildsCompleteACanasta", Medium, "Joker|2H|9H|8H", {"QH|QH|QS|QS|QD"}, "3S", "wilds needed: 2", "8H|4C"},
    Turn{"BuyMayNotForceItOutWithoutACanasta", Medium, "6D|6H|6S", {Queens}, "9C|6C",
         "CANNOT buy from discard, would force an illegal going out move", "6D|6H|6S"},
    Turn{"RedThreesInThePileDoNotFillTheHand", Medium, "7H|7S|7D|6H|6S|6D|5H|5S|5D|4H|4S", {}, "3H|3D|4D",
         "PLAY FAILED", "7H|7S|7D|6H|6S|6D|5H|5S|5D|4H|4S", "KD"},
    Turn{"FourBlackThreesGoOutTogether", Hard, "3S|3S|3C|3C", {CanastaOfJacks}, "2S", "SCORE!!!!", ""},
    Turn{"LastCardIsMeldedRatherThanDiscarded", Easy, "QC", {Queens, CanastaOfJacks}, "3S", "SCORE!!!!", "", "QC"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(ComputerTurn, TheLastCardOfTheStockIsNotPlayed)
{
    ComputerRun game;
    // With all four red threes on the table, the single card left in the stock cannot be one.
    game.Resume(Position{.hands = {{"AC|KC", "", "KH|9H", ""}},
                         .redThrees = {{"3H|3H", "3D|3D"}},
                         .discards = "3S",
                         .turn = 1,
                         .stockSize = 1});

    // The hand is as it was dealt: the last card ends the round instead of starting a turn.
    EXPECT_EQ(game.Hand(Seat::Top), "KH|9H");
    ASSERT_TRUE(game.Screens.RoundBoard);
    EXPECT_TRUE(game.Screens.RoundBoard->OutOfCards);
    EXPECT_EQ(game.Screens.RoundBoard->RoundScores[TeamId::Them].GoingOut, 0);
}

// A game of four in which turn 2 is the partner at the top, who therefore acts during Resume,
// before the human does.
Position PartnerToPlay(std::string hand, std::vector<std::string> melds, std::string pile)
{
    return {.hands = {{"AC|8C|7C", "AH|8H|7H|6H", std::move(hand), "AS|8S|7S|6S"}},
            .us = std::move(melds),
            .discards = std::move(pile),
            .turn = 2};
}

TEST(ComputerTurn, EachSeatTakesItsLevelAndGamePhaseOnceARound)
{
    ComputerRun game;
    // Without fixed levels the game chooses them itself, which is what gets logged.
    game.Setup.FixedLevels.reset();
    Position position = PartnerToPlay("KH|9H|5H", {}, "3S");
    position.turn = 1;
    // At 3000 to 4500 the rivals are close to winning, so Left and Top must see opposite phases.
    game.Resume(position, {{3000, 4500}});
    // The human's turn brings the computers round a second time, and still each line may be logged
    // only once.
    game.DrawFromStock();
    game.Discard("AC");

    for (const char* line : {"Left | Difficulty: Medium", "Top | Difficulty: Hard", "Left | Game Phase: AboutToWin",
                             "Top | Game Phase: AboutToLose"})
        EXPECT_EQ(game.CountLogged(line), 1) << line;
}

struct PartnerWhoCouldGoOut : testing::Test
{
    void SetUp() override
    {
        // The drawn KD makes three kings, which can be melded at once to go out, as the team has
        // its canasta.
        game.TopOfStock = "KD";
        game.Resume(PartnerToPlay("KH|KS", {CanastaOfJacks}, "3S"));
        // A fatal failure in SetUp keeps the test's body from running, and the bodies call the
        // question without checking for it.
        ASSERT_TRUE(game.Screens.Question);
    }

    ComputerRun game;
};

TEST_F(PartnerWhoCouldGoOut, WaitsAndGoesOutAfterYes)
{
    // However much time passes, the partner must not play before it has its answer.
    game.Step(100);
    EXPECT_EQ(game.Hand(Seat::Top), "KH|KS|KD");
    game.Reply(true);

    EXPECT_TRUE(game.Logged("Top | FORCE GOING OUT! cards: KH|KS|KD"));
    ASSERT_TRUE(game.Screens.RoundBoard);
    EXPECT_EQ(game.Screens.RoundBoard->RoundScores[TeamId::Us].GoingOut, 100);
}

TEST_F(PartnerWhoCouldGoOut, StaysInAfterNo)
{
    game.Reply(false);
    // Three kings less the discard leave two.
    EXPECT_EQ(game.Top().HandSize(), 2);
}

TEST_F(PartnerWhoCouldGoOut, IgnoresAnAnswerThatComesAfterANewGame)
{
    // The answer is kept beyond the game that asked for it, as a popup closed too late would do.
    const IPopups::Answer late = std::exchange(game.Screens.Question, nullptr);
    GameController::CreateNewGame(true, false);
    game.Settle();
    late(true);
    EXPECT_FALSE(game.Logged("FORCE GOING OUT!"));
}

// Of two equal cards, a restart has to leave in the stock the one that the round left there, or the stock comes back in
// another order: here the partner would draw 8C in place of 6S, and make a second natural canasta out of it.
TEST(PartnerAfterARestart, DrawsTheCardThatTheRoundWouldHaveGivenIt)
{
    ComputerRun game;
    // No card is forced, since the order that the seed gives the stock is the very thing under
    // test.
    game.TopOfStock.reset();
    game.Resume(Position{
        .hands = {{"3C|3S|4H|4D|JD|JS|TC|TS|QH|2S|2C", "Joker|KC", "JS|JH|Joker|9C|9H|AS|2D|2H", "AC|AH|2C|5D|5S"}},
        .us = {"Joker|5H|5H", "8H|8H|8D|8S|8C|8S", "TC|TD|TD|TS", "KD|KS|KS", "QD|QD|QS|QC|QH|QC|QS", "7C|7C|7H",
               "6H|6C|6H", "4C|4S|4C|4D|4S|4H"},
        .them = {"AS|AH|AD", "7H|7D|7S", "Joker|5D|5C", "2H|6C|6D", "9D|9S|9H", "KD|KH|KH"},
        .redThrees = {{"3D", "3D|3H"}},
        .discards = "3C|9C|AD|3S",
        .turn = 2,
        .seed = 932556});
    ASSERT_TRUE(game.Screens.Question);
    EXPECT_EQ(game.Hand(Seat::Top), "JS|JH|Joker|9C|9H|AS|2D|2H|6S");

    game.Reply(true);
    ASSERT_TRUE(game.Screens.RoundBoard);
    const PerTeam<TeamScore>& scores = game.Screens.RoundBoard->RoundScores;
    // One natural canasta, the seven queens, gives 500. Drawing 8C would bring the six eights to
    // seven and add a second.
    EXPECT_EQ(scores[TeamId::Us].NaturalCanastas, 500);
    EXPECT_EQ(scores[TeamId::Us].Total, 1345);
    EXPECT_EQ(scores[TeamId::Them].Total, 295);
}

TEST(PartnerBeforeThePile, ANoHoldsForTheDrawFromTheStockToo)
{
    ComputerRun game;
    // Either nine would go to the team's nines and leave TS to discard, so both the pile and the
    // stock offer a way out.
    game.TopOfStock = "9S";
    game.Resume(PartnerToPlay("TS", {CanastaOfJacks, "9D|9D|9C"}, "9H"));
    ASSERT_TRUE(game.Screens.Question);
    EXPECT_EQ(game.Pile(), "9H");

    game.Reply(false);
    // The no given before the pile has to last for the whole turn: the partner draws 9S, does not
    // ask again, and keeps it while TS is discarded.
    EXPECT_FALSE(game.Screens.Question);
    EXPECT_EQ(game.Hand(Seat::Top), "9S");
}

} // namespace
