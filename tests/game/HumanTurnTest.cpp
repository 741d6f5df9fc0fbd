/*
 * Drives the human's turn by selecting, melding, discarding and undoing, and checks which plays
 * are accepted, which message a refusal gives and what is put back. Facing builds a position for
 * two players, GameRun resumes it and plays on it, and the messages, the pile and the saved text
 * show the outcome. The order of plays matters, because taking the pile changes how the later
 * plays of the turn are judged. A side that opens below the minimum takes just the top card on
 * trial, and the rest of the pile stays on the table until its points suffice. Restarts between
 * plays check that a saved turn carries on with its undo steps.
 */
#include "game/cards/MeldUtils.h"
#include "support/game/GameRun.h"

#include <gmock/gmock.h>

namespace
{

using namespace Canasta;
using namespace Testing;

// Seven natural aces make a finished canasta, which lets the side go out. Without one, a play that
// leaves a single card is refused: 8H|8S|8D out of a hand of four gives CanastaLocked when just
// fours are laid. The same play is allowed on four eights, because it makes seven and so brings
// the canasta itself.
const std::string Canasta7 = "AH|AH|AS|AS|AD|AD|AC";

// A game of two, in which the rival holds nothing that the tests need.
Position Facing(std::string hand, std::vector<std::string> melds, std::string pile = "QC", bool drawn = true)
{
    // The empty second hand leaves that seat out. The rival sits opposite, as the third hand.
    return {.hands = {std::move(hand), "", "JD|TD|JC|TC"}, .us = std::move(melds), .discards = pile, .drawn = drawn};
}

TEST(MeldRules, LayOrRefuseWithTheRightMessage)
{
    // One play on one position. The play may name "top" for the top card of the pile, an empty
    // refusal means that the play is accepted, and no tapped rank means that the meld area was
    // tapped.
    struct Case
    {
        Position position;
        std::string play;
        std::string refusal;
        std::optional<Rank> tapped = {};
    };
    // Thirteen cards keep the canasta lock out of these cases, since even a play of eight leaves
    // five in hand.
    const std::string hand = "8H|8S|8D|8C|Joker|Joker|2C|2D|3S|3S|3C|KH|5C";
    const std::string fours = "4H|4S|4D";
    const auto drawn = [&](std::vector<std::string> melds) { return Facing(hand, std::move(melds)); };
    // The turn has not drawn yet, so a play must take the top card. A two in the pile freezes it:
    // then the top card needs two natural cards of its rank from the hand, and cannot join a laid
    // meld. A side without melds is bound in the same way even by a pile that is not frozen, and a
    // black three on top cannot be taken.
    const auto toDraw = [&](std::vector<std::string> melds, std::string pile) {
        return Facing(hand, melds, pile, false);
    };

    // The message depends on the counts in the resulting meld. More wild than natural cards, such
    // as 4 against 3, gives NumberOfWilds1. More than three wild cards that do not outnumber the
    // natural ones, such as 4 against 4, gives NumberOfWilds2. A new meld of one natural and two
    // wild cards gives NumberOfWilds3. Three of each is allowed. Black threes are refused unless
    // the play goes out.
    const Case cases[] = {
        {drawn({}), "8H|8S|Joker", ""},
        {drawn({}), "8H|8S", "InvalidMeld_NumberOfCards"},
        {drawn({}), "8H|Joker|2C", "InvalidMeld_NumberOfWilds3"},
        {drawn({}), "8H|8S|8D|Joker|Joker|2C|2D", "InvalidMeld_NumberOfWilds1"},
        {drawn({}), "8H|8S|8D|8C|Joker|Joker|2C|2D", "InvalidMeld_NumberOfWilds2"},
        {drawn({fours}), "Joker", "InvalidMeld_NumberOfWilds1"},
        {drawn({fours}), "Joker|2C|2D", "", Rank::Four},
        {drawn({"4H|4S|2H|2H"}), "Joker", "InvalidMeld_NumberOfWilds1", Rank::Four},
        {drawn({"4H|4S|4D|4C|2H|2H|2S"}), "Joker", "InvalidMeld_NumberOfWilds2", Rank::Four},
        {drawn({"8H|8S|8D|2H|2H|2S"}), "8H|8S|Joker", "InvalidMeld_NumberOfWilds2"},
        {drawn({fours}), "8H|8S|8D", "", Rank::Four},
        {drawn({fours}), "8H|Joker|2C", "InvalidMeld_NumberOfWilds3", Rank::Four},
        {drawn({"8H|8S|8D"}), "8C|Joker|2C|2D", "", Rank::Eight},
        {drawn({"8H|8S|8D"}), "8C|Joker|2C|2D", ""},
        {drawn({"8H|8S|2H|2H"}), "8D|Joker|Joker", "InvalidMeld_NumberOfWilds1", Rank::Eight},
        {drawn({"8H|8S|8D|2H|2H"}), "8C|Joker|Joker", "InvalidMeld_NumberOfWilds2", Rank::Eight},
        {drawn({Canasta7}), "3S|3S|3C", "BlackTrees"},

        {toDraw({fours}, "8C"), "8H|8S|8D", "StartTurnByBuying"},
        {toDraw({fours}, "8C"), "top|8H|Joker", ""},
        {toDraw({fours}, "4C"), "top", ""},
        {toDraw({fours}, "2H|4C"), "top", "DiscardFrozen_CannotMeldIntoExisting"},
        {toDraw({fours}, "2H|8C"), "top|8H|Joker", "DiscardFrozen_NewMeldNeedsToBeNatural"},
        {toDraw({fours}, "2H|8C"), "top|8H|8S", ""},
        {toDraw({"8H|8S|8D"}, "8C"), "top|Joker|2C", "InvalidMeld_NumberOfWilds3"},
        {toDraw({"8H|8S|8D"}, "2H|8C"), "top|Joker|2C", "DiscardFrozen_NewMeldNeedsToBeNatural"},
        {toDraw({}, "8C"), "top|8H|Joker", "DiscardFrozen_StartingPlayLocked"},
        {toDraw({fours}, "3C"), "top|3S|3S", "StartTurnByBuying"},

        {Facing("8H|8S|8D|KH", {fours}), "8H|8S|8D", "CanastaLocked"},
        {Facing("8H|8S|8D|KH", {Canasta7}), "8H|8S|8D", ""},
        {Facing("8H|8S|8D|KH", {"8H|8S|8C|8C"}), "8H|8S|8D", ""},
        {Facing("8H|Joker|2C|KH", {"8H|8S|8D"}), "8H|Joker|2C", "CanastaLocked", Rank::Eight},
        {Facing("TS|2C|2S|KH", {"TH|TS|TD|TC"}), "TS|2C|2S", "", Rank::Ten},
        {Facing("3S|3S|3C|KH", {Canasta7}), "3S|3S|3C", ""},
        {Facing("3S|3S|3C|KH", {fours}), "3S|3S|3C", "CanastaLocked"},
        {Facing("8H|8S", {fours}, "KC|8C", false), "top|8H|8S", "CanastaLocked"},
        {Facing("8H|8S", {fours}, "KC|QC|8C", false), "top|8H|8S", ""},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.play + " on " + test.position.discards);
        GameRun run;
        run.Resume(test.position);
        const std::string before = run.SaveText();
        run.Meld(test.play, test.tapped);
        EXPECT_EQ(run.TakeMessages(), test.refusal);
        // A refused play must leave the saved game exactly as it was, and an accepted one must
        // change it. The selection is dropped in both cases.
        EXPECT_EQ(run.SaveText() == before, !test.refusal.empty());
        EXPECT_EQ(run.Selection(), "");
    }
}

// Cards of a rank that the side has laid make that meld bigger, so they count with its cards, whatever was tapped.
TEST(MeldRules, ASelectionOfALaidRankIsJudgedAsTheMeldItMakes)
{
    for (const std::optional<Rank> tapped :
         {std::optional(Rank::Ten), std::optional<Rank>(), std::optional(Rank::Four)})
    {
        GameRun run;
        run.Resume(Facing("TS|2C|2S|KH|5C", {"TH|TS|TD|TC", "4H|4S|4D"}));
        // Taken alone, one ten and two wild cards would be refused. With the four tens on the
        // table they make five natural and two wild cards, a mixed canasta worth 300.
        run.Meld("TS|2C|2S", tapped);
        EXPECT_EQ(run.TakeMessages(), "");
        const Meld& tens = run.Us().MeldsOnTable[Rank::Ten];
        EXPECT_EQ(GetCardsCode(tens.Cards), "TH|TS|TD|TC|2S|2C|TS");
        EXPECT_EQ(tens.GetCanastaBonus(), 300);
    }
}

// Only the play that takes the pile answers to the pile's rules for a new meld. The turn's later plays are judged as
// after a draw from the stock, whatever the pile was and however it was taken.
TEST(MeldRules, ThePlaysAfterTheOneThatTakesThePileAreJudgedAsAfterAStockDraw)
{
    // An optional first play that takes the pile, followed by the play that is judged. The refusal
    // belongs to the second play alone.
    struct Case
    {
        std::string name;
        Position position;
        /// The play that takes the pile, if any, and the meld that it taps.
        std::string take;
        std::optional<Rank> takeTapped;
        std::string play;
        std::optional<Rank> tapped;
        std::string refusal;
        /// The Tens after the play.
        std::string tens;
    };
    const std::string hand = "JS|JD|TS|2C|2S|8H|Joker|KH|5C|5C";
    const std::string tens = "TH|TS|TD|TC";
    const std::string canasta = "TH|TS|TD|TC|2S|2C|TS";
    const auto drawn = [&] { return Facing(hand, {tens, "4H|4S|4D"}); };
    const auto toDraw = [&](std::string pile, std::vector<std::string> melds = {}) {
        // The usual tens and fours go in first, so a meld of tens given by the case comes later
        // and takes the place of the usual one.
        melds.insert(melds.begin(), {tens, "4H|4S|4D"});
        return Facing(hand, std::move(melds), std::move(pile), false);
    };

    // TS|2C|2S shows the difference. As a new meld it has one natural card and fails, but added to
    // four tens it makes a canasta. The cases with an empty take use the same pile before it is
    // taken, or a stock draw, for comparison.
    const Case cases[] = {
        {"after a stock draw", drawn(), "", {}, "TS|2C|2S", Rank::Ten, "", canasta},
        {"after a stock draw, the meld area", drawn(), "", {}, "TS|2C|2S", {}, "", canasta},
        {"after taking the pile", toDraw("9C|JC"), "top|JS|JD", {}, "TS|2C|2S", Rank::Ten, "", canasta},
        {"after taking the pile, the meld area", toDraw("9C|JC"), "top|JS|JD", {}, "TS|2C|2S", {}, "", canasta},
        {"after taking the pile, another meld", toDraw("9C|JC"), "top|JS|JD", {}, "TS|2C|2S", Rank::Four, "", canasta},
        {"after taking a frozen pile", toDraw("9C|2H|JC"), "top|JS|JD", {}, "TS|2C|2S", Rank::Ten, "", canasta},
        {"after taking the pile by its top card alone", toDraw("9C|JC", {"JH|JH|JS"}), "top", Rank::Jack, "TS|2C|2S",
         Rank::Ten, "", canasta},
        {"after taking a frozen pile, one card",
         toDraw("9C|2H|JC"),
         "top|JS|JD",
         {},
         "2C",
         Rank::Ten,
         "",
         "TH|TS|TD|TC|2C"},

        // Whatever else a meld needs still holds.
        {"after taking the pile, wild cards only",
         toDraw("9C|JC"),
         "top|JS|JD",
         {},
         "Joker|2C|2S",
         Rank::Ten,
         "",
         "TH|TS|TD|TC|2S|2C|Joker"},
        {"after taking the pile, a new meld",
         toDraw("9C|JC"),
         "top|JS|JD",
         {},
         "8H|Joker|2C",
         {},
         "InvalidMeld_NumberOfWilds3",
         tens},
        {"after taking the pile, too many wild cards",
         toDraw("9C|JC", {"TH|TS|TD|2H|2H"}),
         "top|JS|JD",
         {},
         "TS|Joker|2C",
         Rank::Ten,
         "InvalidMeld_NumberOfWilds2",
         "TH|TS|TD|2H|2H"},

        // The play that takes the pile is judged as ever: its cards make a new meld of the pile's rules.
        {"taking the pile", toDraw("9C|TH"), "", {}, "top|2C|2S", Rank::Ten, "InvalidMeld_NumberOfWilds3", tens},
        {"taking a frozen pile",
         toDraw("9C|2H|TH"),
         "",
         {},
         "top|TS|2C",
         {},
         "DiscardFrozen_NewMeldNeedsToBeNatural",
         tens},
        {"taking a frozen pile onto a meld",
         toDraw("9C|2H|TH"),
         "",
         {},
         "top",
         Rank::Ten,
         "DiscardFrozen_CannotMeldIntoExisting",
         tens},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        GameRun run;
        run.Resume(test.position);
        if (!test.take.empty())
        {
            run.Meld(test.take, test.takeTapped);
            // These are assertions because the second play proves nothing unless the pile was
            // really taken and the turn has moved on.
            ASSERT_EQ(run.TakeMessages(), "");
            ASSERT_EQ(run.State(), TurnState::BeforeDiscard);
            ASSERT_EQ(run.Pile(), "");
        }
        const std::string before = run.SaveText();
        run.Meld(test.play, test.tapped);
        EXPECT_EQ(run.TakeMessages(), test.refusal);
        EXPECT_EQ(run.SaveText() == before, !test.refusal.empty());
        EXPECT_EQ(GetCardsCode(run.Us().MeldsOnTable[Rank::Ten].Cards), test.tens);
        EXPECT_EQ(run.Selection(), "");
    }
}

// On trial, the side has only what it lays this turn, and the cards that join one of those melds are judged with it.
TEST(MeldRules, ThePlaysAfterTakingThePileOnTrialJoinTheMeldsOfTheTurn)
{
    GameRun run;
    run.Resume(Facing("TH|TH|TD|2C|2S|KH|4C", {}, "3C|9C|TS", false));
    run.Meld("top|TH|TH");
    EXPECT_EQ(run.TakeMessages(), "");
    EXPECT_EQ(run.Pile(), "3C|9C");
    // Three tens make 30 of the 50 points needed, so 3C|9C stays on the table.
    EXPECT_EQ(run.Table().GetMeldPoints(TeamId::Us), "30/50");

    // A ten and two twos add 10 + 20 + 20 = 50, which brings the opening to 80 and releases the
    // pile.
    run.Meld("TD|2C|2S", Rank::Ten);
    EXPECT_EQ(run.TakeMessages(), "");
    EXPECT_EQ(GetCardsCode(run.Us().MeldsOnTable[Rank::Ten].Cards), "TS|TH|TH|2S|2C|TD");
    EXPECT_EQ(run.Pile(), "");
    EXPECT_FALSE(run.Us().startingPlayLocked);
}

// In play a turn's later plays find the pile taken, or on trial, and so not frozen for the side. A turn restored from a
// save that recorded the buy but left the rest of the pile on the table finds it still frozen: the later plays do not
// take it, so its rules are not theirs, and the first of them that lays a meld takes the rest.
TEST(MeldRules, APileLeftFrozenAfterItsBuyBindsNoneOfTheTurnsLaterPlays)
{
    struct Case
    {
        std::string play;
        std::optional<Rank> tapped;
        std::string tens;
    };
    const Case cases[] = {
        {"5C|5C|Joker", {}, "TH|TS|TD|TC"},
        {"2C", Rank::Ten, "TH|TS|TD|TC|2C"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.play);
        GameRun run;
        run.Resume(Facing("JS|JD|TS|2C|2S|8H|Joker|KH|5C|5C", {"TH|TS|TD|TC", "4H|4S|4D"}, "9C|2H|JC", false));
        run.Meld("top|JS|JD");
        ASSERT_EQ(run.TakeMessages(), "");

        // Rewrites the save so that the buy is recorded but the rest of the pile was not taken.
        // The undo step forgets those cards, they go back on the pile, and 9C and 2H leave the
        // hand so that no card is in two places.
        Data edited = run.Saved();
        ASSERT_EQ(edited.undoMoves.size(), 1U);
        edited.undoMoves.front().discardCards.clear();
        edited.discards = "9C|2H";
        RankTexts& hand = edited.handMelds[Seat::Bottom];
        hand[Rank::Nine] = "";
        hand[Rank::Two] = "2C|2S";
        run.Resume(edited);
        ASSERT_EQ(run.Pile(), "9C|2H");
        // Makes sure that the restored pile is frozen, since otherwise the plays below would be
        // allowed anyway.
        ASSERT_TRUE(CardsController::Live().IsDiscardPileFrozen());

        // Neither play would pass a frozen pile's rules: one is a new meld with a joker, the other
        // a lone wild card. Both are accepted, and 9C and 2H then move to the hand.
        run.Meld(test.play, test.tapped);
        EXPECT_EQ(run.TakeMessages(), "");
        EXPECT_EQ(GetCardsCode(run.Us().MeldsOnTable[Rank::Ten].Cards), test.tens);
        EXPECT_EQ(run.Pile(), "");
        EXPECT_THAT(run.Hand(), testing::AllOf(testing::HasSubstr("9C"), testing::HasSubstr("2H")));
    }
}

TEST(MeldRules, AComputersTrialsAreSilentAndLeaveTheCanastaLock)
{
    GameRun run;
    run.Resume(Position{.hands = {"4H|5H", "", "8H|Joker"}, .them = {"8S|8S|8D|8D|8C|8C"}, .discards = "QC"});
    PlayerController& rival = *RoundController::Live().GetPlayer(Seat::Top);
    // The rival is made the current player so that the checks judge its hand and not the human's.
    RoundController::Live().CurrentPlayerPlaying = &rival;
    const Meld& eights = rival.team->MeldsOnTable[Rank::Eight];

    // Either card of this hand would be the seventh on six eights. The trial says yes, but the
    // lock has to stay because nothing was laid.
    EXPECT_TRUE(MeldUtils::IsMeldValidWithAddition(*rival.CardsInHand[1], eights, false, nullptr, false));
    EXPECT_TRUE(rival.team->canastaLocked);
    EXPECT_FALSE(MeldUtils::IsMeldValidWithAddition(Cards("KH")[0], eights, false, nullptr, false));
    EXPECT_FALSE(MeldUtils::IsMeldValid(rival.MeldsOnHand[Rank::Eight]));
    EXPECT_EQ(run.TakeMessages(), "");
}

TEST(Selection, HoldsOneRankAndWildCardsAndFollowsADrag)
{
    GameRun run;
    run.Resume(Facing("7H|7S|7D|7C|9C|Joker", {}));
    CardsController& table = CardsController::Live();
    const CardList sevens = Pick("7H|7S|7D|7C", run.Human().CardsInHand);

    run.Select("7H|Joker|7S");
    EXPECT_EQ(run.Selection(), "Joker|7H|7S");
    // Three cards are selected, so tapping the pile discards nothing.
    run.Table().TapDiscardPile();
    EXPECT_EQ(run.Pile(), "QC");
    // A natural card of another rank replaces the whole selection, wild card included.
    run.Select("9C");
    EXPECT_EQ(run.Selection(), "9C");

    // The drag selects everything from the card pressed to the card under the pointer. It goes out
    // to the fourth seven and back to the third, so the fourth is dropped, and the second is
    // selected without being entered.
    table.OnPointerDown(*sevens[0]);
    run.Step();
    table.OnPointerEnter(*sevens[3]);
    table.OnPointerEnter(*sevens[2]);
    table.OnPointerUp();
    EXPECT_EQ(run.Selection(), "7H|7S|7D");

    // One click on a selected card after the drag clears all three.
    table.OnPointerClick(*sevens[0]);
    EXPECT_EQ(run.Selection(), "");
    EXPECT_FALSE(std::ranges::any_of(sevens, &CardView::IsHighlighted));
}

TEST(HumanTurn, ThePileCannotBeTakenWhileTheDrawnCardTravels)
{
    GameRun run;
    // The animated pace keeps the drawn card on its way for some frames, which gives the second
    // tap and the meld a moment to interfere.
    run.Pace = InstantTable::Pace::Animated;
    run.Resume(Facing("8H|8S|KH|5C", {"4H|4S|4D"}, "8C", false));
    const int stock = CardsController::GetStockCardCount();

    CardsController::Live().OnSelectStock();
    run.Step(3);
    CardsController::Live().OnSelectStock();
    run.Meld("top|8H|8S");
    EXPECT_EQ(run.Pile(), "8C");
    EXPECT_EQ(run.Human().HandSize(), 5);
    // A red three goes to the table and is replaced from the stock, so each one costs a further
    // card. The second tap must not draw again.
    EXPECT_EQ(CardsController::GetStockCardCount(), stock - 1 - run.Us().RedThrees.Count());
}

// Opens on trial with four tens and runs each test twice, without and with restarts. In the second
// form the position passes through the save after the buy, so the trial has to survive it.
struct BuyingOnTrial : testing::TestWithParam<bool>
{
    // The Tens are worth 40, and the Fives bring the opening to 55.
    BuyingOnTrial()
    {
        run.Resume(Facing("TH|TH|TS|5H|5S|5D|KH|4C", {}, "3H|2S|KH|TS", false));
        run.Meld("top|TH|TH|TS");
        RestartIfAsked();
    }

    void RestartIfAsked()
    {
        if (GetParam())
            run.Restart();
    }

    GameRun run;
};

TEST_P(BuyingOnTrial, GivesThePileOnceTheMinimumIsReachedAndUndoesStepByStep)
{
    EXPECT_EQ(run.Pile(), "3H|2S|KH");
    EXPECT_EQ(run.Table().GetMeldPoints(TeamId::Us), "40/50");

    // The opening is now 55, so the pile is released: 3H goes to the red threes, and 2S and KH to
    // the hand.
    run.Meld("5H|5S|5D");
    // A refused play must add no undo step. Three plays succeed in all, and three undos bring the
    // turn back to its start.
    run.Meld("4C");
    EXPECT_EQ(run.TakeMessages(), "InvalidMeld_NumberOfCards");
    // This two came out of the pile, so it can be laid just because the pile was given. It adds 20
    // to make 75.
    run.Meld("2S", Rank::Five);
    RestartIfAsked();
    EXPECT_EQ(run.Pile(), "");
    EXPECT_EQ(GetCardsCode(run.Us().RedThrees.Cards), "3H");
    EXPECT_EQ(run.Table().GetMeldPoints(TeamId::Us), "75");

    run.Undo();
    // Undoing the fives drops the opening to 40 again, so the released cards, the red three among
    // them, go back to the pile.
    run.Undo();
    EXPECT_EQ(run.Pile(), "3H|2S|KH");
    EXPECT_FALSE(run.Us().RedThrees.HasCards());
    EXPECT_TRUE(run.Us().startingPlayLocked);
    // While the buy is on trial the pile does not count as frozen for the side. It does again once
    // the third undo returns the top card.
    EXPECT_FALSE(run.Human().IsDiscardPileFrozenForUs());

    run.Undo();
    EXPECT_EQ(run.Pile(), "3H|2S|KH|TS");
    EXPECT_EQ(run.State(), TurnState::Draw);
    EXPECT_TRUE(run.Human().IsDiscardPileFrozenForUs());
    EXPECT_FALSE(run.Screens.UndoShown);
}

TEST_P(BuyingOnTrial, IsTakenBackAtADiscardBelowTheMinimum)
{
    run.Discard("4C");
    // The message carries the points laid and the points needed. The whole buy is taken back, so
    // the turn starts again from the draw.
    EXPECT_EQ(run.TakeMessages(), "StartingMinimum 40 50");
    EXPECT_EQ(run.Pile(), "3H|2S|KH|TS");
    EXPECT_EQ(run.Human().HandSize(), 8);
    EXPECT_EQ(run.State(), TurnState::Draw);
    EXPECT_FALSE(run.Screens.UndoShown);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutRestarts, BuyingOnTrial, testing::Bool());

TEST(HumanTurn, AnEmptiedHandBelowTheMinimumIsTakenBackWithItsUndoSteps)
{
    GameRun run;
    run.Resume(Facing("4H|4S|5H|5S|5D", {}, "KH|QH|9H|4D", false));
    run.Meld("top|4H|4S");
    // Three fours and three fives make 30 points, and the hand is empty while the pile is still on
    // trial. The side can neither go on nor go out, so everything is taken back.
    run.Meld("5H|5S|5D");
    EXPECT_EQ(run.TakeMessages(), "StartingMinimum 30 50");
    // The steps went with the cards, so this undo has nothing to do and the position stays as it
    // was.
    run.Undo();
    EXPECT_EQ(run.Human().HandSize(), 5);
    EXPECT_EQ(run.Pile(), "KH|QH|9H|4D");
}

TEST(HumanTurn, ARefusedDiscardKeepsTheUndoThatIsTheOnlyWayOn)
{
    GameRun run;
    run.Resume(Facing("8H|8S|KH", {"4H|4S|4D"}, "3H|8C", false));
    run.Meld("top|8H|8S");
    // The red three from the pile goes to the table, so KH is the last card. Discarding it would
    // go out without a canasta.
    run.Discard("KH");
    EXPECT_EQ(run.TakeMessages(), "CanastaLocked");
    run.Undo();
    EXPECT_EQ(run.Pile(), "3H|8C");
    EXPECT_EQ(run.State(), TurnState::Draw);
}

TEST(Undo, OfTheOnlyCanastaTakesItsBonusAndLocksGoingOutAgain)
{
    GameRun run;
    run.Resume(Facing("2C|8H|8S|8D", {"4H|4H|4S|4S|4D|4D"}));
    run.Meld("2C", Rank::Four);
    // Six fours at 5 and a two at 20 make 50, and the mixed canasta adds 300.
    EXPECT_EQ(run.Table().GetMeldPoints(TeamId::Us), "350");
    run.Undo();
    EXPECT_EQ(run.Table().GetMeldPoints(TeamId::Us), "30/50");
    // Laying the eights would leave just the 2C. The canasta is undone, so the lock must be back.
    run.Meld("8H|8S|8D");
    EXPECT_EQ(run.TakeMessages(), "CanastaLocked");
}

TEST(Undo, IsIgnoredAfterTheMeldThatGoesOut)
{
    GameRun run;
    run.Pace = InstantTable::Pace::Animated;
    run.Resume(Facing("8H|8S|8D", {Canasta7}));
    run.Select("8H|8S|8D");
    // No meld is tapped, so the eights form a new one and empty the hand. Calling this directly
    // lets the undo arrive at once, before the cards have finished travelling.
    CardsController::Live().OnSelectMeld(nullptr);
    run.Undo();
    EXPECT_EQ(run.Screens.RoundBoard->RoundScores[TeamId::Us].CardsOnHand, 0);
}

TEST(Undo, AfterARestartLeavesEqualCardsOfOlderMeldsOnTheTable)
{
    GameRun run;
    run.Resume(Facing("KH|5C", {"9H|9S|9D", "7H|7S|7D"}, "9H|7C", false));
    // The 7C joins the sevens and brings the 9H into the hand. Once that is laid, the table has
    // two equal nines of hearts.
    run.Meld("top");
    run.Meld("9H");
    run.Restart();
    EXPECT_FALSE(run.Us().startingPlayLocked);
    run.Undo();
    run.Undo();
    // The older 9H must stay at its place in the meld, and the one from the pile must go back
    // there.
    EXPECT_EQ(run.Melded(), "9H|9S|9D|7H|7S|7D");
    EXPECT_EQ(run.Pile(), "9H|7C");
}

TEST(Players, AreJudgedCloseToGoingOutByTheLooseCardsSeen)
{
    GameRun run;
    run.Resume(Facing("KH|KS|QH|Joker", {}));
    // The marks are kept between calls, so each call adds to the cards already seen: one, then
    // three, then all four.
    const auto see = [&](std::string_view codes) {
        for (CardView* card : Pick(codes, run.Human().CardsInHand))
            card->visibleToPlayers = true;
        return run.Human().IsVisiblyCloseToGoingOut();
    };
    EXPECT_FALSE(see("QH"));
    EXPECT_TRUE(see("KH|KS"));
    EXPECT_FALSE(see("Joker"));
}

} // namespace
