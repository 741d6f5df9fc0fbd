// Wild cards complete canastas, turn pairs into melds and carry an opening to its minimum. In a hand meld they are only
// lent, so that a plan that fails can give them back.
#include "Tessel/diagnostics/Debug.h"
#include "game/ai/AIController.h"
#include "game/cards/MeldUtils.h"
#include "game/round/RoundScoreController.h"

namespace Canasta
{
namespace
{

using MeldUtils::COUNT_FOR_CANASTA;
using MeldUtils::GetWildCardsCount;
using MeldUtils::MinimumCards;

constexpr int Pair = 2;
// Stands in for a point total when the minimum is known to be met, so that a caller comparing the
// result with the minimum gets a yes.
constexpr int AboveEveryMinimum = 999;

void TraceInclusion(const AIController& ai, const Meld& meld, const WildInclusion& how, std::string_view step)
{
    // `throwLogs` only switches tracing on; no exception is involved.
    if (how.throwLogs)
        ai.Trace("Try to add wild in rank: {} -- {}", meld.GetRank(), step);
}

void TraceCanastaFound(const AIController& ai, const Meld& meld, bool onTable, int needed)
{
    ai.Trace("---- CANASTA FOUND, on hand:{} ------------------------------------------------: {}",
             Engine::BoolText(!onTable), meld.GetRank());
    ai.Trace("---- wilds needed: {}", needed);
    ai.Trace("---- cards in meld: {}", meld.Count());
}

// The pointers refer to the caller's own melds, so changes made through them are real. The order
// is fixed at the time of the call and does not follow melds that grow afterwards. Equal sizes
// keep their rank order.
std::vector<Meld*> LargestFirst(PerRank<Meld>& melds)
{
    std::vector<Meld*> sorted(melds.size());
    std::ranges::transform(melds, sorted.begin(), [](Meld& meld) { return &meld; });
    std::ranges::stable_sort(sorted, std::greater(), &Meld::Count);
    return sorted;
}

} // namespace

int AIController::GetAvailableWildCardCount() const
{
    // Wild cards lent to a hand meld have left these two lists, so they are not counted as
    // available.
    return MeldsOnHand[Rank::Two].Count() + MeldsOnHand[Rank::Joker].Count();
}

CardView* AIController::GetAvailableWildCard(bool discard) const
{
    const CardList& twos = MeldsOnHand[Rank::Two].Cards;
    const CardList& jokers = MeldsOnHand[Rank::Joker].Cards;
    Trace("Getting wild card, current list: ");
    for (const CardList* wilds : {&twos, &jokers})
        for (const CardView* wild : *wilds)
            Trace("wild: {}", wild->GetShortName());

    // A discard gives up a two first and a joker only when there is no two. A meld takes a joker
    // first and a two only when there is no joker. With neither in hand the result is null.
    const bool takeTwo = discard ? !twos.empty() : jokers.empty();
    const CardList& wilds = takeTwo ? twos : jokers;
    return wilds.empty() ? nullptr : wilds.back();
}

// The answer tells whether the first wild card was accepted; further ones are a bonus and do not
// change it. `how` is a copy, so the change to it below stays in this call.
bool AIController::TryToIncludeWildCardInMeld(Meld& meld, WildInclusion how)
{
    if (!TryToIncludeOneWildCard(meld, how))
        return false;

    // The guarantee covers the first wild card only, and each later one is judged without it.
    how.canastaGuarantee = false;
    while (how.continuousInclusionAttempt)
    {
        TraceInclusion(*this, meld, how, "4");
        // Without `stopAtCanasta` the loop runs past a completed canasta, until a check refuses or
        // the wild cards run out.
        if (how.stopAtCanasta && meld.IsCanasta())
            break;
        TraceInclusion(*this, meld, how, "5");
        if (!CheckFinalAddTableLastMinute(meld.GetRank()) || !TryToIncludeOneWildCard(meld, how))
            break;
    }
    return true;
}

bool AIController::TryToIncludeOneWildCard(Meld& meld, const WildInclusion& how)
{
    // A wild card would turn a natural canasta into a mixed one, which is accepted only when going
    // out is already promised.
    const bool naturalCanasta = meld.IsCanasta() && !MeldUtils::HasWildCard(meld.Cards);
    if (GetAvailableWildCardCount() == 0 || (naturalCanasta && !goingOutGuaranteed))
        return false;
    TraceInclusion(*this, meld, how, "1");

    // The count tested above rules out null here.
    CardView& wild = *GetAvailableWildCard(false);
    TraceInclusion(*this, meld, how, "2");
    if (!MeldUtils::IsMeldValidWithAddition(wild, meld, how.handMeld, nullptr, how.canastaGuarantee))
        return false;
    TraceInclusion(*this, meld, how, "3");

    TraceInclusion(*this, meld, how, how.handMeld ? "3 - HAND" : "3 - TABLE");
    CardList& home = MeldsOnHand[wild.GetRank()].Cards;
    if (how.handMeld)
    {
        // The wild card leaves its own rank before it joins the other meld, so that it is never
        // listed in both. Being noted as lent is what lets RevokeTemporarilyMeldedWilds find it
        // again.
        std::erase(home, &wild);
        meld.AddCardInHand(wild, true);
        _wildsTemporarilyMelded.push_back(&wild);
    }
    else if (CheckFinalAddTableLastMinute(meld.GetRank()))
    {
        // A wild card on the table is played for good, so it is not noted as lent and a rollback
        // does not bring it back.
        std::erase(home, &wild);
        meld.PlayCardOnTable(wild, true, this);
    }
    return true;
}

void AIController::TryToIncludeWildOnSemiReadyMeld(Rank cardRank)
{
    // Only a bare pair qualifies: with a wild card it becomes a playable three. A rank that is on
    // the table needs no new meld.
    if (MeldsOnHand[cardRank].Count() != Pair || TableMeld(cardRank).HasCards())
        return;
    // An opened partnership keeps its wild cards unless the policy is to spend them. One that has
    // not opened goes on, as the extra meld helps it reach the minimum.
    if (HasOpened() && !spendWildsImmediately)
        return Log(LogTypeAI::PlayMeld, "{} - will not add wild, is saving wilds OR team isn't minimum locked",
                   cardRank);
    TryToIncludeWildCardInMeld(MeldsOnHand[cardRank], {.handMeld = true});
    Log(LogTypeAI::PlayMeld, "{} - ADDED WILD as conditions for it are all met", cardRank);
}

void AIController::RevokeTemporarilyMeldedWilds(bool skipLogAI)
{
    if (!skipLogAI)
        Log(LogTypeAI::PlayMeld, "PLAY FAILED, rolling back changes...");
    Trace("Revoking wilds...");
    // The list is emptied as it is read, so a second rollback finds nothing to return.
    for (CardView* wild : std::exchange(_wildsTemporarilyMelded, {}))
    {
        Trace("revoked: {}", wild->GetShortName());
        if (!wild->CurrentMeld)
        {
            Tessel::Debug::LogError("CURRENT MELD NULL");
            continue;
        }
        // The borrowing rank is read before the card is added back to its own meld. That rank also
        // loses its mark as playable, since without the wild card it may be only a pair again.
        const Rank lentTo = wild->CurrentMeld->GetRank();
        std::erase(validMeldsInHand, lentTo);
        std::erase(MeldsOnHand[lentTo].Cards, wild);
        MeldsOnHand[wild->GetRank()].AddCardInHand(*wild);
    }
}

void AIController::SetCanastaAsReady(Rank rank)
{
    // Each rank is listed once. A duplicate would be counted twice when
    // HaveWildsToSpareConsideringReadies adds up the needs.
    if (std::ranges::find(canastaReady, rank) == canastaReady.end())
        canastaReady.push_back(rank);
}

bool AIController::HaveWildsToSpareConsideringReadies() const
{
    // Only table cards count towards the ready canastas. With a canasta of seven, ready ranks of
    // six and five cards need 1 + 2 = 3 wild cards, so there is one to spare only from the fourth
    // on.
    int needed = 0;
    for (const Rank rank : canastaReady)
        needed += COUNT_FOR_CANASTA - TableMeld(rank).Count();
    return needed < GetAvailableWildCardCount();
}

bool AIController::IncrementWildsNecessaryInCanastaReady()
{
    // Hand and table are added together, so the ready rank nearest to a canasta gets the wild
    // cards.
    const auto size = [this](Rank rank) { return MeldsOnHand[rank].Count() + TableMeld(rank).Count(); };
    const auto fullest = std::ranges::max_element(canastaReady, {}, size);
    if (fullest == canastaReady.end())
        return false;
    // One wild card is lent at a time and the minimum checked after each, so no more are used than
    // the opening needs. If it is never met, those lent stay in the meld until they are revoked.
    while (TryToIncludeWildCardInMeld(MeldsOnHand[*fullest], {.handMeld = true}))
        if (CheckIfMinimumStartingPlayIsMet(true, false))
            return true;
    return false;
}

// `onTable` chooses between the partnership's melds and those in the hand. The result is true only
// if a canasta now lies on the table; one that was merely assembled in the hand does not count.
bool AIController::TryToMakeCanastasWithAvailableWilds(bool onTable)
{
    // Easy does not see these canastas, unless it has promised to go out and needs one.
    if (difficulty == Difficulty::Easy && !goingOutGuaranteed)
        return false;

    int wilds = GetAvailableWildCardCount();
    if (wilds == 0)
        canastaReady.clear();

    bool made = false;
    CardList cards;
    for (Meld* meld : LargestFirst(onTable ? team->MeldsOnTable : MeldsOnHand))
    {
        const Rank rank = meld->GetRank();
        cards = meld->Cards;
        // A table meld is judged together with the hand cards of its rank, which could be laid on
        // it. This list is a copy, so it still shows them after they have been played.
        if (onTable)
            std::ranges::copy(MeldsOnHand[rank].Cards, std::back_inserter(cards));
        if (wilds == 0 && !MeldUtils::CheckCanastaCount(cards))
        {
            canastaReady.clear();
            break;
        }

        if (CardUtils::IsJokerDeuceOrThree(rank))
            continue;
        if (meld->IsCanasta())
            RemoveCanastaAsReady(rank);
        else
            made |= TryToCompleteCanasta(*meld, cards, onTable, wilds);
    }
    return made;
}

// `cards` are those of the meld and those that the hand could add. `wilds` is what the search has left to spend.
bool AIController::TryToCompleteCanasta(Meld& meld, CardSpan cards, bool onTable, int& wilds)
{
    const Rank rank = meld.GetRank();
    const Meld& table = TableMeld(rank);
    const int needed = COUNT_FOR_CANASTA - meld.Count();
    // The wild cards already in the meld count against the limit too. A meld of five with one of
    // them needs two more for seven, and it is the total of three that is compared with
    // MaximumWildCards.
    if (wilds < needed || GetWildCardsCount(meld.Cards) + needed > MeldUtils::MaximumWildCards)
        return false;
    const bool guarantee = !IsForbiddenToGoOut() || table.Count() + 2 * needed - 6 < HandSize();

    Log(LogTypeAI::Canasta, "Possible Canasta found in rank: {}, wilds needed: {}", rank, needed);
    // Once going out is promised, the strategy is not asked, because it could otherwise hold the
    // canasta back.
    if (!goingOutGuaranteed && !_mode->ShouldMakeCanastaNow(*this, {rank, cards}, onTable, needed))
    {
        Log(LogTypeAI::Canasta, "Hold on from playing canasta immediately...");
        return false;
    }
    Log(LogTypeAI::Canasta, "PLAY THIS CANASTA IMMEDIATELY");
    TraceCanastaFound(*this, meld, onTable, needed);

    if (onTable && MeldsOnHand[rank].HasCards())
    {
        if (!CheckFinalPlayLastMinute(rank, 0))
            return false;
        MeldsOnHand[rank].PlayMeldInHand(*this);
    }

    const int wildsBefore = GetWildCardsCount(table.Cards);
    // `cards` was gathered before the hand cards were laid and still includes them. If they
    // complete the canasta by themselves, no wild card is spent.
    if (!MeldUtils::CheckCanastaCount(cards))
        TryToIncludeWildCardInMeld(meld, {.handMeld = !onTable,
                                          .continuousInclusionAttempt = true,
                                          .stopAtCanasta = true,
                                          .throwLogs = true,
                                          .canastaGuarantee = guarantee});

    // Only the table counts: a canasta in the hand is still a plan.
    if (!table.IsCanasta())
    {
        wilds -= GetWildCardsCount(table.Cards) - wildsBefore;
        return false;
    }
    _moves.push_back("CANASTA MADE: " + GetCardsCode(MeldsOnHand[rank].Cards));
    RemoveCanastaAsReady(rank);
    wilds -= needed;
    if (!onTable)
        SetRankAsValidToBePlayed(rank);
    return true;
}

void AIController::SpendWildsIfPolicySaysSo()
{
    if (!spendWildsImmediately || GetAvailableWildCardCount() == 0)
        return;
    Log(LogTypeAI::PlayMeld, "SPEND WILDS IMMEDIATELY ON TABLE!");
    // Neither kind of canasta is to be filled, so the wild cards go to melds still short of one.
    // Natural canastas are filled all the same when going out is guaranteed.
    TryToSpendRemainingWildCardsOnTableMelds(false, false);
}

// Growing melds come first, then mixed canastas, and natural ones last since a wild card spoils their bonus.
void AIController::TryToSpendRemainingWildCardsOnTableMelds(bool spendOnMixed, bool spendOnNatural)
{
    std::vector<Meld*> mixed;
    std::vector<Meld*> natural;
    for (Meld& meld : team->MeldsOnTable)
    {
        // Tested again for every meld, as each wild card laid shortens the hand. A player who may
        // not go out stops at two cards, and the return then skips the filling of canastas as
        // well.
        if (GetAvailableWildCardCount() == 0 || (IsForbiddenToGoOut() && HandSize() <= 2))
            return;
        if (meld.Count() < MinimumCards)
            continue;
        if (!meld.IsCanasta())
            TryToIncludeWildCardInMeld(meld, {.continuousInclusionAttempt = true, .stopAtCanasta = true});
        // Asked again after the growth above, so that a canasta completed a moment ago is sorted
        // in as well.
        if (meld.IsCanasta())
            (MeldUtils::HasWildCard(meld.Cards) ? mixed : natural).push_back(&meld);
    }

    const auto fill = [this](std::span<Meld*> canastas) {
        for (Meld* canasta : canastas)
            TryToIncludeWildCardInMeld(*canasta, {.continuousInclusionAttempt = true});
    };
    if (spendOnMixed)
        fill(mixed);
    if (spendOnNatural || goingOutGuaranteed)
        fill(natural);
}

void AIController::TryToSpendRemainingWildCardsOnHandMelds()
{
    // A pair gets a single wild card and becomes three. A larger meld keeps taking them until one
    // is refused, so low ranks in the list may use up the supply.
    for (const Rank rank : NaturalRanks)
        if (Meld& meld = MeldsOnHand[rank]; meld.Count() >= Pair)
            TryToIncludeWildCardInMeld(meld, {.handMeld = true, .continuousInclusionAttempt = meld.Count() > Pair});
}

// Whole melds come first, then a ready canasta, and last the pairs, which cost a wild card each.
int AIController::TryToCreateNewMeldsInHandToBreakMinimum(Analysis_BuyFromDiscard* analysis, bool considerPlayOpenness)
{
    const int minimum = team->minimumPlayValue;
    const std::vector<Rank> kept = validMeldsInHand;
    const int keptValue = GetValidMeldsValue();
    // Ranks already marked are left out because their points are in the starting total, and
    // counting them again would overstate the opening.
    const auto mayOpen = [&](Meld& meld) {
        return !IsRankValidToBePlayed(meld.GetRank()) && (!considerPlayOpenness || _mode->ShouldOpenMeld(*this, meld));
    };

    int total = keptValue;
    // The total is tested before each meld, so opening stops as soon as the minimum is reached.
    // With a minimum of 50 and melds worth 30, 30 and 40 in that order, the first two make 60 and
    // the third stays in hand.
    for (const Rank rank : CanastaRanks)
        if (Meld& meld = MeldsOnHand[rank]; total < minimum && meld.Count() >= MinimumCards && mayOpen(meld))
        {
            Log(LogTypeAI::PlayMeld, "{} - Force opening meld", rank);
            total += RoundScoreController::GetMeldValue(meld);
            SetRankAsValidToBePlayed(rank);
        }
    if (total >= minimum)
        return total;
    if (IncrementWildsNecessaryInCanastaReady())
        return AboveEveryMinimum;

    for (const Rank rank : CanastaRanks)
    {
        if (total >= minimum || GetAvailableWildCardCount() == 0)
            break;
        Meld& meld = MeldsOnHand[rank];
        // Lending the wild card comes last in the condition, so a pair that is not wanted leaves
        // the supply untouched.
        if (meld.Count() != Pair || !mayOpen(meld) || !TryToIncludeWildCardInMeld(meld, {.handMeld = true}))
            continue;
        if (analysis)
            ++analysis->wildsNeeded;

        // Measured after the loan, so the points of the wild card are included.
        const int value = RoundScoreController::GetMeldValue(meld);
        if (keptValue + value >= minimum)
        {
            Log(LogTypeAI::PlayMeld, "{} - Meld should clear minimum on its own, try to play only this", rank);
            validMeldsInHand = analysis ? kept : std::vector<Rank>();
            SetRankAsValidToBePlayed(rank);
            return value;
        }
        SetRankAsValidToBePlayed(rank);
        Log(LogTypeAI::PlayMeld, "{} - Force opening meld with wild", rank);
        total += value;
    }
    return total;
}

} // namespace Canasta
