// Whether the discard pile can be taken, and the taking of it. A partnership that has not opened may only take it with
// a play that reaches its minimum, so that opening is planned with the top card in the hand on trial.
#include "Tessel/diagnostics/Debug.h"
#include "game/ai/AIController.h"
#include "game/cards/MeldUtils.h"
#include "game/round/CardsController.h"
#include "game/round/DiscardPileController.h"
#include "game/round/RoundController.h"
#include "game/round/RoundScoreController.h"

namespace Canasta
{
namespace
{

using MeldUtils::COUNT_FOR_CANASTA;
using MeldUtils::MinimumCards;

constexpr auto Buying = LogTypeAI::ShouldBuyDiscard;

DiscardPileController& Pile()
{
    return CardsController::GetDiscardPileController();
}

// The top card goes to the table, and so do red threes.
int CardsGainedFromPile()
{
    // Red threes go to the table, so they do not count towards the hand. A pile of six with one of
    // them gains 6 - 1 - 1 = 4 cards.
    const auto isRedThree = [](const CardView* card) { return CardUtils::IsRedThree(*card); };
    const int redThrees = static_cast<int>(std::ranges::count_if(Pile().GetDiscardPileCards(), isRedThree));
    return Pile().GetDiscardPileCardCount() - 1 - redThrees;
}

// A single card that is left must be discarded, which is going out too.
bool WouldGoOutAfterBuying(const AIController& ai, int cardsLaid)
{
    // `cardsLaid` counts only cards that leave the hand, because the top card is already excluded
    // from the gain. With four in hand, three laid and a pile of one, 4 - 3 + 0 = 1 remains, and
    // that counts as going out.
    return ai.HandSize() - cardsLaid + CardsGainedFromPile() <= 1;
}

void ReportEmptyPile(Seat seat)
{
    Tessel::Debug::LogError(fmt::format("{} TOP DISCARD NULL", seat));
    for (const PlayerController* player : RoundController::GetPlayers())
        Tessel::Debug::Log(fmt::format("-- {} | Card Count: {}", player->seat, player->HandSize()));
}

// The result is true on every call, so that callers can put this last in an `&&` chain. The
// refusal is then logged only when every condition before it holds.
bool RefuseAsIllegalGoingOut(const AIController& ai)
{
    ai.Log(Buying, "CANNOT buy from discard, would force an illegal going out move");
    return true;
}

// A first guess, before it is known how the top card would be melded.
bool CheckIfBuyingWouldForceGoingOutMove(const AIController& ai, Rank top)
{
    const int pile = Pile().GetDiscardPileCardCount();
    const int hand = ai.HandSize();
    if (pile == 1 && hand == 1)
        return true;

    const bool wholeHandJoins = pile == 1 && hand <= MinimumCards && ai.MeldsOnHand[top].Count() == hand;
    // A new meld takes the top card and two more, hence the subtraction of MinimumCards from all
    // cards together. A pile of one and a hand of three leave 1 + 3 - 3 = 1, which is forced. A
    // pile of two with the same hand leaves 2, which is not. A rank that is already on the table
    // is left to the exact count later.
    const bool forced = !ai.TableMeld(top).HasCards() && (wholeHandJoins || pile + hand - MinimumCards <= 1);
    if (forced)
        Loggy::Mechanic("Buying form discard would force going out move!");
    return forced;
}

bool WouldGoingOutMoveBeIllegal(const AIController& ai, Rank top)
{
    // With a canasta made, going out is allowed, so a forced move is no reason to refuse.
    if (ai.HasCanasta())
        return false;

    const Meld& onTable = ai.TableMeld(top);
    // The count is tested first because GetAvailableWildCard returns null when the hand has no
    // wild card, and its result is dereferenced here.
    const bool wildJoins =
        ai.GetAvailableWildCardCount() > 0 &&
        MeldUtils::IsMeldValidWithAddition(*ai.GetAvailableWildCard(false), onTable, false, nullptr, false);
    const int reach = onTable.Count() + (wildJoins ? 1 : 0) + (ai.MeldsOnHand[top].HasCards() ? 1 : 0);
    return reach < COUNT_FOR_CANASTA && RefuseAsIllegalGoingOut(ai);
}

// The exact count, for a partnership that has opened. True when the buy must be given up.
bool CheckBuyAgainstGoingOutRule(const AIController& ai, Rank top, Analysis_BuyFromDiscard& analysis)
{
    // Joining a table meld costs the hand nothing, as only the top card moves. A new meld costs
    // all naturals of the rank, but at least two cards: one natural with one wild card gives
    // max(1, 2) = 2.
    const int laid = analysis.playingMeldOnTable ? 0 : std::max(ai.MeldsOnHand[top].Count(), MinimumCards - 1);
    if (!WouldGoOutAfterBuying(ai, laid))
        return false;
    // The flag is set before legality is decided, so a legal going out is also reported to the
    // caller, with the buy still allowed.
    analysis.isGoingOutMove = true;
    // The `+ 1` is the top card. Without a canasta the move passes only if this very meld becomes
    // one.
    return !ai.HasCanasta() && ai.TableMeld(top).Count() + laid + 1 < COUNT_FOR_CANASTA && RefuseAsIllegalGoingOut(ai);
}

bool BreakingMinimumWouldForceGoingOutMove(const AIController& ai)
{
    // The planned melds may hold lent wild cards and the top card on trial, so the count is right
    // only after planning and before DenyVirtualDrawFromDiscard empties them again.
    int laid = 0;
    for (const Rank rank : ai.validMeldsInHand)
        laid += ai.MeldsOnHand[rank].Count();
    // For a pile of one or two cards the first test is the stricter one. With seven in hand, six
    // laid and a pile of two without red threes, the second count leaves 7 - 6 + 1 = 2, yet 6 + 1
    // >= 7 already answers true.
    return (Pile().GetDiscardPileCardCount() <= 2 && laid + 1 >= ai.HandSize()) || WouldGoOutAfterBuying(ai, laid);
}

void LogVerdict(const AIController& ai, const Analysis_BuyFromDiscard& analysis)
{
    ai.Log(Buying, "CAN buy from discard: {}", Engine::BoolText(analysis.canBuy));
    if (!analysis.canBuy)
        return;
    ai.Log(Buying, "Needs and can break trough {} minimal: {}", ai.team->minimumPlayValue,
           Engine::BoolText(analysis.requiresBreakingTroughMinimal));
    ai.Log(Buying, "Wilds Needed: {}", analysis.wildsNeeded);
}

} // namespace

// Decides on the buy and, for a partnership that has not opened, also prepares it. When that
// answer is yes, the top card stays in the hand on trial with its melds marked and wild cards
// lent, which is the state that ConfirmVirtualDrawFromDiscard plays out. When the answer is no,
// the trial has already been rolled back.
Analysis_BuyFromDiscard AIController::AnalyzeDiscardBuy()
{
    _decisionToGoOutAlreadyMadeOnEarlyDiscardBuy.reset();
    // Kept as a member because the planning, confirming and buying methods all dereference it
    // without a test of their own. They depend on this call having found a card.
    _topOfDiscardCard = Pile().GetTopDiscardCard();
    if (!_topOfDiscardCard)
    {
        ReportEmptyPile(seat);
        return {};
    }

    const Rank top = _topOfDiscardCard->GetRank();
    // A wild card or a three on top blocks the pile for everyone, whatever the hand holds.
    if (CardUtils::IsJokerDeuceOrThree(top))
    {
        Log(Buying, "Discard pile blocked");
        return {};
    }

    Analysis_BuyFromDiscard analysis{.isGoingOutMove = CheckIfBuyingWouldForceGoingOutMove(*this, top)};
    // A forced going out that is legal does not end the analysis. It goes on with the flag set.
    if (analysis.isGoingOutMove && WouldGoingOutMoveBeIllegal(*this, top))
        return analysis;

    // A frozen pile cannot be taken with a table meld alone, so even a matching rank then goes
    // through the new-meld path and needs a natural pair.
    if (!IsDiscardPileFrozenForUs() && TableMeld(top).Count() >= MinimumCards)
    {
        analysis.canBuy = analysis.playingMeldOnTable = true;
        Trace("BUYING FROM DISCARD: play existing meld: {}", _topOfDiscardCard->GetShortName());
    }
    else
        AnalyzeBuyWithNewMeld(analysis);

    // Only an opened partnership is checked here. One that has not opened compares its whole plan
    // with the rule while planning, since several melds may leave the hand at once.
    if (HasOpened() && analysis.canBuy && CheckBuyAgainstGoingOutRule(*this, top, analysis))
        analysis.canBuy = false;
    else
        LogVerdict(*this, analysis);
    return analysis;
}

void AIController::AnalyzeBuyWithNewMeld(Analysis_BuyFromDiscard& analysis)
{
    // Two naturals take the pile whether it is frozen or not. A single one needs an unfrozen pile
    // and a wild card to make up the three, and with none the analysis stays at its default
    // refusal.
    const int naturals = MeldsOnHand[_topOfDiscardCard->GetRank()].Count();
    if (naturals >= 2)
        Trace("DRAWING ON REGULAR MELD");
    else if (naturals == 1 && !IsDiscardPileFrozenForUs() && GetAvailableWildCardCount() > 0)
        ++analysis.wildsNeeded;
    else
        return;

    analysis.canBuy = true;
    Trace("BUYING FROM DISCARD! Forming meld: {}", _topOfDiscardCard->GetShortName());
    if (HasOpened())
        Trace("Discard UnLocked, regular draw");
    else
        AnalyzeBuyFromDiscardTroughTheInitialMinimum(analysis);
}

void AIController::AnalyzeBuyFromDiscardTroughTheInitialMinimum(Analysis_BuyFromDiscard& analysis)
{
    CardView& top = *_topOfDiscardCard;
    analysis.requiresBreakingTroughMinimal = true;
    Trace("Discard Locked, custom discard draw: {}", top.GetShortName());
    // The card has to be in the hand before any planning, so that its points and its rank count
    // towards the minimum.
    AddCardToHand(top, {.animate = true, .virtualDraw = true, .waitForAnimation = true});
    // The bought rank must be played, so it gets first claim on a wild card, ahead of the optional
    // melds.
    CheckMeldOfMandatoryRankBoughtFromDiscard(top);

    // When the mandatory meld reaches the minimum alone, nothing else is planned. A policy of
    // spending wild cards skips this shortcut and goes through the full plan.
    bool opens = !spendWildsImmediately &&
                 RoundScoreController::GetMeldValue(MeldsOnHand[top.GetRank()]) >= team->minimumPlayValue;
    if (!opens && PlanMeldsUpToMinimum(analysis))
    {
        opens = !BreakingMinimumWouldForceGoingOutMove(*this);
        // Or-ing keeps a going out that was found earlier, even if the plan itself opens without
        // one.
        analysis.isGoingOutMove |= !opens;
    }

    // This overwrites the provisional yes that AnalyzeBuyWithNewMeld gave on the strength of the
    // top card's meld alone.
    analysis.canBuy = analysis.willBreakThoughMinimal = opens;
    if (!opens)
        DenyVirtualDrawFromDiscard(false);
}

// Each attempt gives more away than the one before.
bool AIController::PlanMeldsUpToMinimum(Analysis_BuyFromDiscard& analysis)
{
    const int minimum = team->minimumPlayValue;
    TryToMakeCanastasWithAvailableWilds(false);

    Log(Buying, "Breaking through minimal | making melds considering openness:");
    if (TryToCreateNewMeldsInHandToBreakMinimum(&analysis, true) >= minimum)
        return true;

    if (difficulty == Difficulty::Hard)
    {
        Log(Buying, "Breaking through minimal | making melds NOT considering openness...");
        // Ranks marked by the first attempt are still marked, and their value is where this one
        // starts counting.
        if (TryToCreateNewMeldsInHandToBreakMinimum(&analysis, false) >= minimum)
            return true;
    }

    if (!spendWildsImmediately || GetAvailableWildCardCount() == 0)
        return false;
    Log(Buying, "Breaking through minimal | trying to spend wilds like crazy for it...");
    TryToSpendRemainingWildCardsOnHandMelds();
    // The value is taken afresh from the marked melds, since the wild cards just lent have raised
    // it.
    return GetValidMeldsValue() >= minimum;
}

void AIController::CheckMeldOfMandatoryRankBoughtFromDiscard(const CardView& mandatoryCard)
{
    const Rank rank = mandatoryCard.GetRank();
    if (MeldsOnHand[rank].Count() < MinimumCards)
        TryToIncludeWildCardInMeld(MeldsOnHand[rank], {.handMeld = true});
    if (!IsRankValidToBePlayed(rank))
        Log(LogTypeAI::PlayMeld, "{} - Mandatory Card Rank", rank);
    SetRankAsValidToBePlayed(rank);
}

void AIController::DenyVirtualDrawFromDiscard(bool skipLogs)
{
    // Trial cards leave both the hand and its melds first. Then the lent wild cards return to
    // their own ranks, and last the marked ranks are cleared, so that nothing of the failed plan
    // can be played.
    for (CardView* card : cardsVirtuallyDrawn)
    {
        std::erase(CardsInHand, card);
        std::erase(MeldsOnHand[card->GetRank()].Cards, card);
    }
    redThreesVirtuallyDrawn.clear();
    RevokeTemporarilyMeldedWilds(skipLogs);
    ResetValidCardRanks();
}

void AIController::ConfirmVirtualDrawFromDiscard()
{
    // The opening melds go down before the rest of the pile is drawn, so the partnership opens
    // with the cards that were planned.
    PlayAllValidCardRanks(true);
    RemoveCardFromHand(_topOfDiscardCard, true, false);
    Pile().RemoveCard(*_topOfDiscardCard);
    CardsController::Live().DrawDiscardPile(false);
    CardsController::Live().ConfirmVirtualDrawFromDiscard();
}

void AIController::BuyFromDiscardRegularlyAndPlay()
{
    CardView& top = *_topOfDiscardCard;
    const Rank rank = top.GetRank();
    // Read before the top card leaves the pile, because the choices below depend on the state in
    // which it was bought.
    const bool frozen = IsDiscardPileFrozenForUs();
    AddCardToHand(top, {.animate = true, .waitForAnimation = true});
    Pile().RemoveCard(top);

    if (TableMeld(rank).HasCards())
    {
        PlayCardOnTableMeld(top, rank);
        // The natural pair that unlocks a frozen pile must follow.
        if (frozen)
            SetRankAsValidToBePlayed(rank);
    }
    else
        CheckMeldOfMandatoryRankBoughtFromDiscard(top);

    if (!frozen)
        AdjustValidMeldsBasedOnStrategy(&top);
    // The mandatory rank is played before the remaining pile joins the hand.
    PlayAllValidCardRanks(false, rank);
    CardsController::Live().DrawDiscardPile(false);
}

// A small hand may have been refused the wild card for its new meld. With the pile in it, it can make up the three.
void AIController::CheckIfCardsAreStillNeededForMandatoryRankPlay()
{
    const Rank rank = _topOfDiscardCard->GetRank();
    // Naturals of the rank are used up before a wild card is. A table meld of two with none left
    // in hand takes one wild card and stops at three. The loop also ends when neither is left, and
    // otherwise relies on each play making the table meld longer.
    while (TableMeld(rank).Count() < MinimumCards)
    {
        const Meld& inHand = MeldsOnHand[rank];
        CardView* card = inHand.HasCards() ? inHand.Cards.back() : GetAvailableWildCard(false);
        if (!card)
            return;
        PlayCardOnTableMeld(*card, rank);
    }
}

} // namespace Canasta
