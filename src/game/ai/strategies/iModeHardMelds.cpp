// What Hard lays down, and what it keeps hidden: cards in the hand are safe discards, and pairs that take the pile.
#include "game/ai/strategies/SharedStrategy.h"
#include "game/ai/strategies/Verdict.h"
#include "game/ai/strategies/iModeHard.h"
#include "game/cards/MeldUtils.h"
#include "game/flow/Configs.h"
#include "game/presentation/Presentation.h"
#include "game/round/CardsController.h"

namespace Canasta::AI_Strategies
{
namespace
{

using MeldUtils::COUNT_FOR_CANASTA;
using MeldUtils::MinimumCards;

// All four limits that follow a "more than" test let the exact value through: a pile worth exactly
// 100 is not valuable, and a stock of exactly 50, 25 or 10 cards counts as short enough.
constexpr int ValuablePile = 100;
// Used in two ways. At five cards ShouldOpenMeld already says yes, while AdjustNewMeld still trims
// a meld of five and leaves one of six whole.
constexpr int LongMeld = 5;
constexpr int StockTooLongToOpen = 50;
constexpr int StockTooLongToShowMelds = 25;
constexpr int StockTooLongForMixedCanasta = 10;

// The longest table melds are served first, and the last good discard stays in the hand.
void PrioritizePlaysWithMoreCardsOnTable(const AIController& ai, CardSpan viableCards, CardList goodDiscards)
{
    CardList byTableMeld(viableCards.begin(), viableCards.end());
    // The sort is stable, so cards whose table melds are equally long keep the order of
    // viableCards.
    std::ranges::stable_sort(byTableMeld, std::greater(),
                             [&](const CardView* card) { return ai.TableMeld(card->GetRank()).Count(); });
    for (CardView* card : byTableMeld)
    {
        // With a King and a Nine as the only good discards and both viable, the first one served
        // is cleared and leaves the list, and the other is then the last and stays. A card that is
        // no good discard is cleared in any case. The list is a copy, so the caller's own is
        // untouched. This is a plain assignment, which also takes back an earlier clearance.
        card->clearToPlayOnTable = goodDiscards.size() >= 2 || !Contains(goodDiscards, card);
        if (card->clearToPlayOnTable)
            std::erase(goodDiscards, card);
    }
}

void PrioritizePlaysWithMoreCardsOnTableWithDecentDiscards(const AIController& ai, CardSpan viableCards)
{
    const auto isDecent = [](const CardView* card) {
        return iModeHard::IsGoodDiscard(card) || card->discardPoints2 >= 0;
    };
    // Decent cards include all the good ones in the hand, so the list can only be longer than a
    // strict one, and more cards are cleared before the last discard is held back.
    PrioritizePlaysWithMoreCardsOnTable(ai, viableCards, CardsWhere(ai.CardsInHand, isDecent));
}

void OverrideDecisionIfTablePlayIsCloseToCanasta(const AIController& ai, CardSpan viableCards)
{
    // If a canasta takes seven cards, four on the table and two in viableCards are enough only
    // while the rivals lead in mid-round, where six will do.
    const int close = ai.roundPhase == RoundPhase::Mid_RivalLead ? COUNT_FOR_CANASTA - 1 : COUNT_FOR_CANASTA;
    for (CardView* card : viableCards)
        if (const Rank rank = card->GetRank();
            ai.TableMeld(rank).Count() + SharedStrategy::CountOfRank(viableCards, rank) >= close)
        {
            ai.Log(LogTypeAI::PlayTable, "Prioritize playing melds melds that have more cards on table: {}", rank);
            // Only ever grants clearance. It may release the very discard that the step before
            // held back, so it has to run after the prioritizing, which assigns the flag afresh.
            card->clearToPlayOnTable = true;
        }
}

void KeepADiscardAgainstValuablePile(const AIController& ai, CardSpan viableCards, const CardList& goodDiscards)
{
    ai.Log(LogTypeAI::PlayTable, "Discard pile is deemed really valuable to next rival...");
    if (ai.IsDiscardPileFrozenForThem())
    {
        ai.Log(LogTypeAI::PlayTable, "Discard pile is frozen and reasonably safe, consider also cards that the rival "
                                     "has discarded as safe to discard...");
        PrioritizePlaysWithMoreCardsOnTableWithDecentDiscards(ai, viableCards);
    }
    else
    {
        ai.Log(LogTypeAI::PlayTable,
               "Discard pile isn't frozen, keep the cards that are considered safe to discard strictly...");
        PrioritizePlaysWithMoreCardsOnTable(ai, viableCards, goodDiscards);
    }
    OverrideDecisionIfTablePlayIsCloseToCanasta(ai, viableCards);
}

// Against a frozen pile the cards stay hidden, so that a rival takes their rank for safe.
void PlayAllButTraps(const AIController& ai, CardSpan viableCards)
{
    const bool shouldSetSneakyTraps = CardsController::Live().IsDiscardPileFrozen();
    ai.Log(LogTypeAI::PlayTable, "Discard pile is NOT deemed very valuable to next rival anyway...");
    for (CardView* card : viableCards)
    {
        // Both flags are only added to. Over a frozen pile each card gets marked, so none is newly
        // cleared; otherwise the cards without an earlier mark are cleared. A card that was
        // cleared before stays cleared.
        card->markedForSneakyPlay |= shouldSetSneakyTraps;
        card->clearToPlayOnTable |= !card->markedForSneakyPlay;
    }
}

// Red threes count against a partnership that has melded nothing.
bool AreRedThreesAtStake(const AIController& ai)
{
    // With three of its own, the fourth can still come to this partnership only as long as the
    // rivals have no red three. Once they show one, three no longer count as a reason to hurry.
    const int own = ai.team->RedThrees.Count();
    return (own == 4 || (own == 3 && !ai.RivalTeam().RedThrees.HasCards())) && !ai.team->HasAnyMeldsOnTable();
}

// Lays down what everybody has seen, with as few hidden cards as make a meld, and keeps at least a hidden pair.
void TryToSetUpSneakyTrap(AIController& ai, Meld& meld, int seen)
{
    const int toHide = meld.Count() - std::max(seen, MinimumCards);
    if (!ai.HasOpened() || toHide < 2)
        return;

    ai.Log(LogTypeAI::PlayMeld, "(HARD) - {} - SETTING UP SNEAKY TRAP, ONLY SOME CARDS ARE GONNA BE PLAYED!",
           meld.GetRank());
    const CardList hidden = CardsWhere(meld.Cards, std::not_fn(&CardView::visibleToPlayers));
    for (CardView* card : hidden | std::views::take(toHide))
    {
        std::erase(meld.Cards, card);
        ai.MeldsOnHand_Partial[meld.GetRank()].push_back(card);
        card->markedForSneakyPlay = true;
    }
}

// The canasta is not played, but its rank stays valid to be played and it is noted as ready, so
// that the refusal in ShouldMakeCanastaNow does not lose the plan.
void HoldCanastaInHand(AIController& ai, PotentialCanasta canasta)
{
    ai.SetRankAsValidToBePlayed(canasta.rank);
    ai.SetCanastaAsReady(canasta.rank);
    ai.Trace("---- CANASTA DENIED RIGHT NOW, on hand:True "
             "-----|----|----|----|----|---|----|--|------|-----|-------: {}",
             canasta.rank);
    ai.Trace("---- cards in meld: {}", canasta.cards.size());
}

// A low minimum will soon be met without wild cards, unless the round is getting on and the rivals are ahead.
bool IsOpeningWorthWilds(const AIController& ai)
{
    const Verdict verdict(ai, LogTypeAI::PlayMeld);
    verdict.Note("Minimum CAN be broken using wilds, considering if this should be done...");
    // Above the first tier the answer is yes at once. On the first tier both other conditions must
    // hold: 51 cards in the stock refuse, and so do 50 if the rivals have not opened yet.
    if (ai.team->minimumPlayValue > Configs::Rules().firstMinimalMeldingPoints)
        return verdict.Yes("YES, minimum play value is greater then first tier");
    if (CardsController::GetStockCardCount() > StockTooLongToOpen || ai.RivalTeam().startingPlayLocked)
        return false;
    return verdict.Yes("YES, stock cards are less then 50 and rivals have already broken the minimum");
}

// Serves both as a clean start for a new attempt and as the way back from a failed one: lent wild
// cards are returned and no rank remains valid to be played.
void GiveUpPlan(AIController& ai)
{
    ai.RevokeTemporarilyMeldedWilds(false);
    ai.ResetValidCardRanks();
}

} // namespace

// In the early phase and while the rivals lead, this is true only for a partnership that still has
// to open at the third minimum. Of the remaining phases, only GoingOut gives true.
bool iModeHard::DetermineGeneralOpennessStrategy(const AIController& ai)
{
    if (ai.roundPhase == RoundPhase::Early || ai.roundPhase == RoundPhase::Mid_RivalLead)
        return !ai.HasOpened() && ai.team->minimumPlayValue == Configs::Rules().thirdMinimalMeldingPoints;
    return ai.roundPhase == RoundPhase::GoingOut;
}

void iModeHard::DetermineWildPolicy(AIController& ai)
{
    // Saving is decided anew at each call and ends with the first canasta. Spending is only ever
    // switched on here, so a true value set earlier survives.
    ai.saveWildsForCanasta = !ai.HasCanasta();
    ai.spendWildsImmediately |= ai.HasCanasta() && (ai.roundPhase == RoundPhase::GoingOut || GameIsAboutToEnd(ai));
}

void iModeHard::EvaluateIfCardsShouldBePlayedOnTableMelds(AIController& ai, CardSpan viableCards)
{
    using enum LogTypeAI;
    if (ai.roundPhase == RoundPhase::GoingOut)
    {
        ai.Log(PlayTable, "(Hard) Round phase if goingOut, play everything!");
        return SharedStrategy::ClearToPlayOnTable(viableCards);
    }

    const CardList goodDiscards = CardsWhere(EvaluateDiscardOptions(ai), IsGoodDiscard);
    ai.Log(PlayTable, "(Hard) Playing cars on table is gonna create a discard problem?");
    // More good discards than viable good cards means that at least one good discard is left after
    // everything viable is played. Three good discards with two of them viable pass; two with both
    // viable go on to the careful part.
    if (std::ssize(goodDiscards) > std::ranges::count_if(viableCards, IsGoodDiscard))
    {
        ai.Log(PlayTable, "No, plenty of good discard options!");
        return SharedStrategy::ClearToPlayOnTable(viableCards);
    }

    ai.Log(PlayTable, "Maybe, not a lot of good discard options...");
    if (ai.discardPileValueToRival > ValuablePile)
        KeepADiscardAgainstValuablePile(ai, viableCards, goodDiscards);
    else
        PlayAllButTraps(ai, viableCards);
}

// The order of the checks matters. The reasons to open regardless of timing come before the
// refusal for being too early, so a meld of five opens even in the early phase. A shorter one that
// meets none of those reasons needs mid-round, a stock of 25 or less and two cards that everybody
// has seen.
bool iModeHard::ShouldOpenMeld(AIController& ai, Meld& meld)
{
    const auto answer = [&](bool open, std::string_view reason) {
        ai.Log(LogTypeAI::PlayMeld, "(HARD) - {} - {}", meld.GetRank(), reason);
        return open;
    };
    const bool midRound = ai.roundPhase >= RoundPhase::Mid_OwnLead;

    if (Presentation::Tutorial().IsRunning())
        return true;
    if (GameIsAboutToEnd(ai) && midRound)
        return answer(true, "Game is about to end and round phase is greater than early, OPEN MELD");
    // Rivals with this rank on the table could add a discarded card of it to their meld, so cards
    // kept back would be of little use as safe discards.
    if (ai.RivalTeam().MeldsOnTable[meld.GetRank()].Count() >= MinimumCards)
        return answer(true, "Rivals have this meld on table, OPEN MELD");
    if (meld.Count() >= LongMeld)
        return answer(true, "Ok to meld (more than 5 cards)");
    if (AreRedThreesAtStake(ai))
        return true;
    if (!midRound || CardsController::GetStockCardCount() > StockTooLongToShowMelds)
        return answer(false, "Too early to lay down melds with few cards on hand (don't create new meld)");

    const int seen = static_cast<int>(std::ranges::count_if(meld.Cards, &CardView::visibleToPlayers));
    if (seen < 2)
        return answer(false, "all checks failed, keep meld CLOSED");
    answer(true, "at least 2 cards are visible, OPEN MELD");
    TryToSetUpSneakyTrap(ai, meld, seen);
    return true;
}

// The first check that applies decides, so their order is part of the rule: the end of the game,
// for example, overrides both the wish to let a canasta grow in the hand and the care taken for a
// human partner.
bool iModeHard::ShouldMakeCanastaNow(AIController& ai, PotentialCanasta potentialCanasta, bool onTable,
                                     int numWildCardsNeeded)
{
    const Verdict verdict(ai, LogTypeAI::Canasta);
    const CardSpan cards = potentialCanasta.cards;
    const bool natural = !MeldUtils::HasWildCard(cards);
    // The human may be working towards the natural canasta.
    const bool mayBeMixed = !natural || !ai.isHumanPartner;

    if (numWildCardsNeeded == 0)
        return verdict.Yes("Takes no wild to form!");
    // A natural meld beside a human partner does not pass here even when going out. Unless the
    // game is about to end, it has to be on the table and then wait until the stock is down to ten
    // cards.
    if (mayBeMixed && ai.roundPhase == RoundPhase::GoingOut)
        return verdict.Yes("Round phase is GoingOut!");
    if (GameIsAboutToEnd(ai))
        return verdict.Yes("Game is about to end!");
    if (!onTable)
    {
        HoldCanastaInHand(ai, potentialCanasta);
        return verdict.No("Canasta is already made on hands, conserve wilds and let it grow");
    }
    if (!mayBeMixed && CardsController::GetStockCardCount() > StockTooLongForMixedCanasta)
        return verdict.No("Don't create dirty canasta as an human partner unless stock is running out of cards!");
    if (natural && MeldUtils::CheckCanastaCount(cards))
        return verdict.Yes("Formed a combined natural canasta while holding a sneaky trap, just play it!");
    if (ai.roundPhase == RoundPhase::Late)
        return verdict.Yes("Round is in its Late stage!");
    // One card short of a canasta, the wait usually ends with the early phase. For a natural meld
    // beside a human partner the bound is Late, and Late itself has been answered just above.
    if (cards.size() == COUNT_FOR_CANASTA - 1 && ai.roundPhase <= (mayBeMixed ? RoundPhase::Early : RoundPhase::Late))
    {
        ai.SetCanastaAsReady(potentialCanasta.rank);
        return verdict.No("Canasta is almost a natural, hold off from completing it");
    }
    verdict.Note("Canasta already on table and special checks failed, default behaviour:");
    return verdict.Yes("Play it!");
}

// Clears the old plan, then builds on a ready canasta if there is one, or else plans new melds.
// The ranks are played only if the chosen way succeeds; each failure hands the lent wild cards
// back.
void iModeHard::TryToBreakMinimumWithWilds(AIController& ai)
{
    ai.Log(LogTypeAI::PlayMeld, "(HARD) Not enough to break minimum, trying some things...");
    GiveUpPlan(ai);

    if (!ai.canastaReady.empty())
    {
        ai.Log(LogTypeAI::PlayMeld, "try to build on a readied canasta...");
        if (!ai.IncrementWildsNecessaryInCanastaReady())
            return ai.RevokeTemporarilyMeldedWilds(false);
    }
    else if (ai.TryToCreateNewMeldsInHandToBreakMinimum(nullptr, false) < ai.team->minimumPlayValue ||
             !IsOpeningWorthWilds(ai))
        return GiveUpPlan(ai);
    ai.PlayAllValidCardRanks();
}

// Three cards make the meld, and the others are worth more in the hand. Black threes go down only to go out.
void iModeHard::AdjustNewMeld(const AIController& ai, Meld& meld, const CardView* mandatoryCard)
{
    if (Presentation::Tutorial().IsRunning() || !ai.HasOpened() || ai.roundPhase >= RoundPhase::Late)
        return;
    if (meld.Count() > LongMeld || meld.GetRank() == Rank::Three || MeldUtils::HasWildCard(meld.Cards))
        return;
    // Removes from the front but steps over the mandatory card. With that card first among five,
    // the second and third go, and it stays with the last two. A null mandatoryCard matches
    // nothing, so the front card goes each time. Only the planned list shrinks.
    while (meld.Count() > MinimumCards)
        meld.Cards.erase(meld.Cards.begin() + (meld.Cards.front() == mandatoryCard ? 1 : 0));
}

} // namespace Canasta::AI_Strategies
