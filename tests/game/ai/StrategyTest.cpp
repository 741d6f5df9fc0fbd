/*
 * Puts a computer player into hand-built positions and checks what it decides about discards,
 * melds, canastas and going out. Opinion resumes a game of two from lists of cards; a test then
 * changes fields of Top() or marks on the cards, and asks a strategy or the player directly. Some
 * decisions come back as return values, others as marks on the cards or as a changed meld. Changes
 * to one position add up, so the order of the questions in a test matters.
 */
#include "ComputerRun.h"
#include "game/ai/strategies/iModeEasy.h"
#include "game/ai/strategies/iModeHard.h"
#include "game/ai/strategies/iModeMedium.h"
#include "game/cards/MeldUtils.h"

#include <gmock/gmock.h>

namespace
{

using namespace Canasta;
using AI_Strategies::iModeEasy;
using AI_Strategies::iModeHard;
using AI_Strategies::iModeMedium;
using Testing::ComputerRun;

// The rival of a game of two, asked for its opinion while the human is to play.
struct Opinion : ComputerRun
{
    // The first hand is the human's and the third is that of Top(); the two empty ones make it a
    // game of two. The human's hand is fixed and holds two Tens, which one of the tests relies on.
    Opinion(std::string hand, std::vector<std::string> ownMelds, std::vector<std::string> humanMelds,
            std::string pile = "4H")
    {
        Resume(Testing::Position{.hands = {{"AC|TC|TC|8C|4D|4D|4S", "", std::move(hand), ""}},
                                 .us = std::move(humanMelds),
                                 .them = std::move(ownMelds),
                                 .discards = std::move(pile)});
        // Every test starts from this rival and this phase; one that needs another phase
        // overwrites it after construction.
        Top().immediateRival = &Human();
        Top().roundPhase = RoundPhase::Early;
    }

    std::string ChosenDiscard() { return hard.DetermineDiscardCard(Top()).GetShortName(); }

    iModeHard hard;
};

const std::string Queens = "QH|QS|QD";
const std::string CanastaOfJacks = "JH|JH|JS|JS|JD|JD|JC";

TEST(HardStrategy, ScoresADiscardByBothTables)
{
    struct Case
    {
        std::string hand;
        std::vector<std::string> own;
        std::vector<std::string> rival;
        std::string pile;
        int points;
    };
    const std::string sixNines = "9H|9H|9S|9S|9D|9D";
    // Neighbouring rows differ in little, so each shows what one fact is worth. A Nine that would
    // be the rival's seventh natural costs 650, but 450 if a Two is among the six. With a Two in
    // the pile the same Nine rises from -650 to 590.
    for (const Case& c : std::vector<Case>{{"7H", {}, {}, "4H", 10},
                                           {"7H|7S|7D", {}, {}, "4H", -10},
                                           {"7H", {"7S|7S|7D|7D"}, {}, "4H", -125},
                                           {"JC", {CanastaOfJacks}, {}, "4H", 0},
                                           {"9C", {}, {"9H|9S|9D"}, "4H", -30},
                                           {"9C", {}, {sixNines}, "4H", -650},
                                           {"9C", {}, {"9H|9H|9S|9S|9D|2D"}, "4H", -450},
                                           {"9C", {}, {sixNines}, "2H|4H", 590},
                                           {"JC", {}, {CanastaOfJacks}, "2H|4H", 20}})
    {
        Opinion game(c.hand, c.own, c.rival, c.pile);
        // Each hand here holds a single rank, so the first option stands for the card in question.
        EXPECT_EQ(game.hard.EvaluateDiscardOptions(game.Top()).front()->discardPoints1, c.points) << c.hand;
    }
}

TEST(HardStrategy, ChoosesItsDiscard)
{
    struct Case
    {
        const char* why;
        std::string hand;
        int pileValue;
        GamePhase phase;
        std::string discard;
    };
    using enum GamePhase;
    // Some rows sit on either side of a limit. With the same hand, a pile value of 20 gives up the
    // 9H and 21 a black three; 149 gives up the 6H and 150 a Five. The limits are inclusive on
    // those sides, so changing a comparison in the strategy shows up here.
    for (const Case& c :
         std::vector<Case>{{"the cheaper of equals", "9H|5H", 0, Normal, "5H"},
                           {"black threes are spared while the pile is poor", "9H|9S|3S|3S|3C", 20, Normal, "9H"},
                           {"a black three blocks when nothing is safe", "9H|9S|3S|3S|3C", 21, Normal, "3S"},
                           {"four low cards are a bait", "KH|6H|6S|6D|6C", 0, Normal, "6H"},
                           {"four high ones are not", "KH|KS|KD|KC|6H", 0, Normal, "6H"},
                           {"unless it is far behind", "KH|KS|KD|KC|6H", 0, StronglyBehind, "KC"},
                           {"three are a bait for a rich pile only", "KH|KS|KD|6H|5H|5S|5D", 149, StronglyBehind, "6H"},
                           {"and then the low ones first", "KH|KS|KD|6H|5H|5S|5D", 150, StronglyBehind, "5D"},
                           {"a Two freezes the pile when nothing is safe", "Joker|9H|9S|2H", 0, Normal, "2H"},
                           {"a Joker is too dear for that", "Joker|9H|9S", 0, Normal, "9H"}})
    {
        // No hand in the table holds a Jack or a Queen, so these melds never take in the card that
        // is thrown.
        Opinion game(c.hand, {CanastaOfJacks}, {Queens});
        game.Top().discardPileValueToRival = c.pileValue;
        game.Top().gamePhase = c.phase;
        EXPECT_EQ(game.ChosenDiscard(), c.discard) << c.why;
    }
}

TEST(HardStrategy, DoesNotFeedAPairThatItSawTheRivalPickUp)
{
    Opinion game("KH|KS|TH", {}, {});
    EXPECT_EQ(game.ChosenDiscard(), "TH");
    // The human holds these Tens from the start, but the strategy may act only on what it has
    // seen. Once they are visible, throwing the TH would offer a third Ten, and breaking the pair
    // of Kings becomes the better choice.
    for (CardView* ten : game.Human().MeldsOnHand[Rank::Ten].Cards)
        ten->visibleToPlayers = true;
    EXPECT_EQ(game.ChosenDiscard(), "KH");
}

TEST(HardStrategy, FreezesThePileForATrapOnceThePileIsWorthIt)
{
    Opinion game("QC|QC|9H|2H", {Queens}, {"KH|KS|KD"});
    for (CardView* queen : game.Top().MeldsOnHand[Rank::Queen].Cards)
        queen->markedForSneakyPlay = true;

    // The two values enclose the limit: the trap is not worth a Two at 35, and it is at 40.
    game.Top().discardPileValueToRival = 35;
    EXPECT_EQ(game.ChosenDiscard(), "9H");
    game.Top().discardPileValueToRival = 40;
    EXPECT_EQ(game.ChosenDiscard(), "2H");
}

TEST(HardStrategy, ShortensANewMeldButKeepsThePilesCardInIt)
{
    Opinion game("KH|KH|KS|KD|KC", {Queens}, {});
    Meld& kings = game.Top().MeldsOnHand[Rank::King];
    // The last argument is the card from the pile. The meld is cut in place from five Kings to
    // three, and that card has to be among those left.
    game.hard.AdjustNewMeld(game.Top(), kings, kings.Cards.front());
    EXPECT_EQ(GetCardsCode(kings.Cards), "KH|KD|KC");
}

TEST(HardStrategy, AsPartnerLeavesANaturalCanastaToTheHuman)
{
    Opinion game("2H|9H", {"KH|KH|KS|KS|KD|KD"}, {});
    AIController& ai = game.Top();
    // Builds the meld afresh from the table on each call, so the four answers differ only through
    // the phases and the partner flag set in between.
    const auto completes = [&] {
        return game.hard.ShouldMakeCanastaNow(ai, {Rank::King, ai.TableMeld(Rank::King).Cards}, true, 1);
    };

    EXPECT_FALSE(completes()) << "Early on, anybody waits for the seventh natural";
    EXPECT_THAT(ai.canastaReady, testing::ElementsAre(Rank::King));
    ai.roundPhase = RoundPhase::Mid_RivalLead;
    EXPECT_TRUE(completes());
    ai.isHumanPartner = true;
    EXPECT_FALSE(completes());
    // The partner flag and the middle phase are still set here, so it is the danger of losing that
    // overrides the courtesy to the human.
    ai.gamePhase = GamePhase::AboutToLose;
    EXPECT_TRUE(completes());
}

TEST(EasyAndMediumStrategies, ChooseTheirDiscards)
{
    struct Case
    {
        const char* why;
        Difficulty level;
        std::string hand;
        std::vector<std::string> rivalMelds;
        std::string discard;
    };
    using enum Difficulty;
    const std::string threeNines = "9S|9S|9D";
    for (const Case& c : std::vector<Case>{
             {"Easy keeps its wild cards while it holds a natural", Easy, "Joker|2H|9H", {}, "9H"},
             {"and gives up a Two before a Joker", Easy, "Joker|2H", {}, "2H"},
             {"Medium throws a black three first", Medium, "KH|3S|2H", {}, "3S"},
             {"a natural that is bad enough makes it freeze the pile", Medium, "9H|2H|Joker", {threeNines}, "2H"},
             {"but not with a Joker", Medium, "9H|Joker", {threeNines}, "9H"},
             {"a score of -20 is still good enough", Medium, "9H|9H|9S|9S|9D|2H", {}, "9H"}})
    {
        Opinion game(c.hand, {CanastaOfJacks}, c.rivalMelds);
        iModeEasy easy;
        iModeMedium medium;
        // The cast gives both branches a common type; the two strategies are different classes,
        // and the conditional would not compile without it.
        AI_Strategies::iMode& strategy = c.level == Easy ? static_cast<AI_Strategies::iMode&>(easy) : medium;
        EXPECT_EQ(strategy.DetermineDiscardCard(game.Top()).GetShortName(), c.discard) << c.why;
    }
}

TEST(MediumStrategy, AddsToATableMeldOnlyWhatCompletesItsCanasta)
{
    // Three Kings lie on the table. Four more from the hand make seven, so all four are played;
    // three more would make only six, so none is.
    for (const auto& [hand, played] : {std::pair("KC|KC|KH|KS|9H", 4), std::pair("KC|KC|KH|9H|8H", 0)})
    {
        Opinion game(hand, {"KD|KD|KS"}, {Queens});
        const CardList kings = game.Top().MeldsOnHand[Rank::King].Cards;
        // The decision is not returned but left as marks on the cards, which the count below
        // reads.
        iModeMedium().EvaluateIfCardsShouldBePlayedOnTableMelds(game.Top(), kings);
        EXPECT_EQ(MeldUtils::GetClearedToPlayCount(kings), played) << hand;
    }
}

TEST(HardStrategy, WantsToGoOutMoreAsTheRoundAndTheGameNearTheirEnds)
{
    using enum RoundPhase;
    using enum GamePhase;
    for (const auto& [round, game, drive] :
         {std::tuple(Starting, DeathMatch, 1.0f), std::tuple(Early, DeathMatch, 1.0f),
          std::tuple(Mid_OwnLead, Normal, 2.1f), std::tuple(Mid_RivalLead, StronglyBehind, 2.1f),
          std::tuple(Late, AboutToWin, 4.3f), std::tuple(GoingOut, DeathMatch, 7.0f)})
    {
        // The hand and the empty table are the same in every row, so only the two phases can move
        // the result.
        Opinion position("KH|9H|8H", {}, {});
        position.Top().roundPhase = round;
        position.Top().gamePhase = game;
        EXPECT_FLOAT_EQ(iModeHard::GetDriveToGoOut(position.Top()), drive);
    }
}

// Without a canasta, a play that leaves a single card must make one of the table and the hand together.
TEST(GoingOutChecks, LetTheLastCardsGoOnlyIntoACanasta)
{
    struct Case
    {
        std::string hand;
        std::vector<std::string> own;
        bool allowed;
    };
    // The first two rows reach seven Kings, as 5 + 2 and as 6 + 1 with Jokers counted. The third
    // reaches only 4 + 2 = 6 and is refused. The fourth stays short of seven as well, but starts
    // with three cards in hand, and in the last the Jacks are already a canasta.
    for (const Case& c : std::vector<Case>{{"KC|KC", {"KH|KH|KS|KS|KD"}, true},
                                           {"KC|9H", {"KH|KS|KD|KC|Joker|Joker"}, true},
                                           {"KD|KC", {"KH|KS|KD|KC"}, false},
                                           {"KC|KC|9H", {"KH|KS|KD"}, true},
                                           {"KC|9H", {"KH|KS|KD", CanastaOfJacks}, true}})
    {
        Opinion game(c.hand, c.own, {Queens});
        AIController& ai = game.Top();
        // Kept for comparison, because the check may count cards still in the hand towards a
        // canasta but must not unlock the team by doing so.
        const bool locked = ai.team->canastaLocked;
        EXPECT_EQ(ai.CheckFinalAddTableLastMinute(Rank::King), c.allowed) << c.hand;
        EXPECT_EQ(ai.team->canastaLocked, locked) << "Only a seventh card on the table lifts the lock";
    }

    {
        Opinion combined("KC|KC", {"KH|KH|KS|KS|KD"}, {Queens});
        // The check also marks the cards it counted on: 5 + 2 makes seven only if both Kings go
        // down, so clearing just one would break the promise of its answer.
        ASSERT_TRUE(combined.Top().CheckFinalAddTableLastMinute(Rank::King));
        EXPECT_EQ(MeldUtils::GetClearedToPlayCount(combined.Top().CardsInHand), 2) << "Both Kings are to go down";
    }

    // Eight cards, of which three are already going down.
    for (const auto& [hand, allowed] :
         {std::pair("9H|9S|9D|KH|KS|KD|5H|5S", true), std::pair("9H|9S|9D|9C|KH|KS|KD|5H", false)})
    {
        // No rank can reach seven here. With the Nines and Kings down, the first hand keeps two
        // Fives, 8 - 3 - 3 = 2, while in the second the fourth Nine can go as well and leaves one
        // card, 8 - 4 - 3 = 1.
        Opinion game(hand, {"QH|QS|QD"}, {Queens});
        EXPECT_EQ(game.Top().CheckFinalPlayLastMinute(Rank::Nine, 3), allowed) << hand;
    }
}

} // namespace
