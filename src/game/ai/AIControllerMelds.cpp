// Adding naturals to the partnership's melds, and choosing and laying down the melds of the hand.
#include "game/ai/AIController.h"
#include "game/cards/MeldUtils.h"
#include "game/round/RoundScoreController.h"

namespace Canasta
{
namespace
{

using MeldUtils::MinimumCards;

// An empty list is worth 0. PlayAllValidCardRanks passes only the ranks that survived its checks,
// so the result can be lower than GetValidMeldsValue.
int ValueOfHandMelds(const AIController& ai, std::span<const Rank> ranks)
{
    int value = 0;
    for (const Rank rank : ranks)
        value += RoundScoreController::GetMeldValue(ai.MeldsOnHand[rank]);
    return value;
}

// A meld that would empty the hand may still go down as three cards. Its first naturals then move to `heldBack`.
bool TryToShortenMeld(AIController& ai, Meld& meld, int reductions, CardList& heldBack)
{
    // Shortening changes the meld even when the answer turns out to be false. The naturals taken
    // out are then in `heldBack` and still have to find their way back to the hand meld.
    if (meld.Count() <= MinimumCards)
        return false;

    Loggy::Mechanic("{} |-|-|-|-|-|-|-|-|-|-|-|-| UNNECESSARY COUNT: {}", ai.seat, meld.Count());
    for (CardView* natural : MeldUtils::GetNaturalCards(meld.Cards))
        if (meld.Count() > MinimumCards)
        {
            std::erase(meld.Cards, natural);
            heldBack.push_back(natural);
        }
    // Only naturals were taken out, so the share of wild cards has grown: three naturals and two
    // wilds become one natural and two wilds. That is why validity is tested again, along with the
    // going-out limit.
    return MeldUtils::IsMeldValid(meld) && ai.CheckFinalPlayLastMinute(meld.GetRank(), reductions);
}

// A card goes by its own rank, so a lent wild card returns to the meld of its own rank and not to
// the one it was lent to.
void ReturnToOwnHandMelds(AIController& ai, CardSpan cards)
{
    for (CardView* card : cards)
        ai.MeldsOnHand[card->GetRank()].AddCardInHand(*card);
}

void RevertPartialMelds(AIController& ai)
{
    // The exchange empties each list as its cards are returned, so a second call finds nothing to
    // add again.
    for (CardList& setAside : ai.MeldsOnHand_Partial)
        ReturnToOwnHandMelds(ai, std::exchange(setAside, {}));
}

void ResetLooseWilds(AIController& ai)
{
    for (const Rank rank : NaturalRanks)
    {
        CardList& cards = ai.MeldsOnHand[rank].Cards;
        if (!MeldUtils::HasWildCard(cards))
            continue;
        // The wild cards must be collected before the next line overwrites the list, or they would
        // be in no hand meld at all.
        ReturnToOwnHandMelds(ai, MeldUtils::GetWildCards(cards));
        cards = MeldUtils::GetNaturalCards(cards);
    }
}

// Naturals that a shortened meld has left out find their way back.
void CheckMeldsIntegrity(AIController& ai)
{
    for (CardView* card : ai.CardsInHand)
        if (Meld& meld = ai.MeldsOnHand[card->GetRank()]; !CardUtils::IsWildCard(*card) && !Contains(meld.Cards, card))
            meld.AddCardInHand(*card);
}

} // namespace

void AIController::SearchAndPlayNaturalsOnLoweredMelds(const CardView* exception)
{
    CardList candidates;
    // The candidates are gathered in a list of their own, because playing them changes the hand
    // melds they come from. A null `exception` leaves nothing out.
    for (const Rank rank : NaturalRanks)
        if (TableMeld(rank).Count() >= MinimumCards)
            std::ranges::remove_copy(MeldsOnHand[rank].Cards, std::back_inserter(candidates), exception);
    if (candidates.empty())
        return;

    Log(LogTypeAI::PlayTable, "Cards may be played on table melds...{}", GetCardsCode(candidates));
    _mode->EvaluateIfCardsShouldBePlayedOnTableMelds(*this, candidates);
    if (!IsForbiddenToGoOut())
        PlayClearedNaturals(candidates);
    else if (candidates.size() >= 2 && HandSize() - std::ssize(candidates) < 2)
        PlayNaturalsWithoutGoingOut(candidates);
    RemoveMarkedCards();
}

void AIController::PlayClearedNaturals(CardSpan candidates)
{
    for (CardView* card : candidates)
    {
        const Rank rank = card->GetRank();
        Log(LogTypeAI::PlayTable, "Card to Play: {}, Should play it: {}", card->GetShortName(),
            Engine::BoolText(card->clearToPlayOnTable));
        // The limit is tested anew for each card, as every play shrinks the hand: with four cards,
        // two go down freely and the third needs leave to go out. The test can also clear cards.
        // If table and hand together make a canasta, say five and two, it marks the hand cards of
        // that rank, and those later in this walk are then played too.
        if (!card->clearToPlayOnTable || !CheckFinalAddTableLastMinute(rank))
            continue;
        _moves.push_back(
            fmt::format("SearchAndPlayNaturalsOnLoweredMelds1: {} count: {} table count: {} Hand Count: {}",
                        card->GetShortName(), HandSize(), TableMeld(rank).Count(), MeldsOnHand[rank].Count()));
        PlayCardOnTableMeld(*card, rank);
    }
}

// Not all of them can be played, so the melds that are nearest to a canasta are served first.
void AIController::PlayNaturalsWithoutGoingOut(CardSpan candidates)
{
    Log(LogTypeAI::PlayTable, "Not allowed to go out and could end up doing it just by lowering cards...");
    Log(LogTypeAI::PlayTable, "Prioritizing melds that are not yet canastas and that have the most cards in them...");

    std::vector<Rank> growing;
    std::vector<Rank> canastas;
    for (const CardView* card : candidates)
        (TableMeld(card->GetRank()).IsCanasta() ? canastas : growing).push_back(card->GetRank());
    // Table melds of three, six and four cards are served as six, four, three. Equal counts keep
    // the order of the candidates.
    std::ranges::stable_sort(growing, std::greater(), [this](Rank rank) { return TableMeld(rank).Count(); });

    const auto playOneCardEach = [this](std::span<const Rank> ranks, int tag) {
        for (const Rank rank : ranks)
            if (CheckFinalAddTableLastMinute(rank) && MeldsOnHand[rank].HasCards())
            {
                CardView& card = *MeldsOnHand[rank].Cards.back();
                _moves.push_back(fmt::format("SearchAndPlayNaturalsOnLoweredMelds{}: {}", tag, card.GetShortName()));
                PlayCardOnTableMeld(card, rank);
            }
    };
    playOneCardEach(growing, 2);
    playOneCardEach(canastas, 3);
}

void AIController::EstablishAndPlayValidMelds()
{
    // Completing a canasta with wild cards ends general openness, so each further meld needs the
    // strategy's consent in ConsiderOpeningMeld.
    if (TryToMakeCanastasWithAvailableWilds(true))
        _generalOpenPlay = false;

    Log(LogTypeAI::PlayMeld, "Figuring out melds on hand that can (and should) be played...");
    for (const Rank rank : NaturalRanks)
        if (MeldsOnHand[rank].Count() >= MeldUtils::MinimumNaturals && !IsRankValidToBePlayed(rank))
            ConsiderOpeningMeld(MeldsOnHand[rank]);

    AdjustValidMeldsBasedOnStrategy(nullptr);
    TryToPlayValidMelds();
    if (spendWildsImmediately)
        TryToSpendRemainingWildCardsOnTableMelds(false, false);
}

void AIController::ConsiderOpeningMeld(Meld& meld)
{
    const Rank rank = meld.GetRank();
    if (!_generalOpenPlay && !_mode->ShouldOpenMeld(*this, meld))
        return;
    // Lending comes before the validity test, since a pair passes it only with a wild card added.
    if (GetAvailableWildCardCount() > 0)
        TryToIncludeWildOnSemiReadyMeld(rank);
    if (!MeldUtils::IsMeldValid(meld))
        return;

    Log(LogTypeAI::PlayMeld, "{} - passed decision to play", rank);
    SetRankAsValidToBePlayed(rank);
    Trace("PASSED ESTABLISH PLAY: {}", GetCardsCode(meld.Cards));
    // One meld that opens the partnership is enough: any further one needs the strategy's consent.
    if (!HasOpened() && RoundScoreController::GetMeldValue(meld) >= team->minimumPlayValue)
        _generalOpenPlay = false;
}

void AIController::AdjustValidMeldsBasedOnStrategy(const CardView* mandatoryCard)
{
    // The loop walks the list of chosen ranks itself, so AdjustNewMeld must neither add ranks to
    // it nor remove any.
    for (const Rank rank : validMeldsInHand)
        _mode->AdjustNewMeld(*this, MeldsOnHand[rank], mandatoryCard);
}

void AIController::TryToPlayValidMelds()
{
    if (CheckIfMinimumStartingPlayIsMet(true, false))
        PlayAllValidCardRanks();
    else
        _mode->TryToBreakMinimumWithWilds(*this);
}

bool AIController::IsRankValidToBePlayed(Rank rank) const
{
    return std::ranges::find(validMeldsInHand, rank) != validMeldsInHand.end();
}

void AIController::SetRankAsValidToBePlayed(Rank rank)
{
    Trace("Set Rank as valid to be played: {}", rank);
    // A rank listed twice would have its value counted twice towards the minimum and would be laid
    // down twice.
    if (!IsRankValidToBePlayed(rank))
        validMeldsInHand.push_back(rank);
}

void AIController::ResetValidCardRanks()
{
    validMeldsInHand.clear();
    // This forgets which wild cards were lent but moves none. PlayAllValidCardRanks therefore
    // calls ResetLooseWilds afterwards, which finds them by searching the hand melds.
    _wildsTemporarilyMelded.clear();
}

int AIController::GetValidMeldsValue() const
{
    return ValueOfHandMelds(*this, validMeldsInHand);
}

void AIController::PlayAllValidCardRanks(bool validityEnsured, std::optional<Rank> mandatoryRank)
{
    std::vector<Rank> cleared;
    CardList clearedAltered;
    int reductions = 0;
    for (const Rank rank : validMeldsInHand)
    {
        Meld& meld = MeldsOnHand[rank];
        // Shortening comes last because it alters the meld. With nine cards and two chosen melds
        // of four, the first passes (9 - 0 - 4 = 5) and raises `reductions` to 4. The second would
        // leave 9 - 4 - 4 = 1, so without leave to go out it is cut to three cards, which leaves 2
        // and passes.
        if (validityEnsured || rank == mandatoryRank || CheckFinalPlayLastMinute(rank, reductions) ||
            TryToShortenMeld(*this, meld, reductions, clearedAltered))
        {
            cleared.push_back(rank);
            reductions += meld.Count();
        }
    }

    // The minimum is measured on the cleared melds as they now stand. With a minimum of 90, melds
    // of 60 and 40 are enough together, but if the second was not cleared, nothing is laid down.
    if (HasOpened() || ValueOfHandMelds(*this, cleared) >= team->minimumPlayValue)
        CommitPlays(cleared, clearedAltered);
    else
        Log(LogTypeAI::PlayMeld, "ILLEGAL MOVE DETECTED BY VALIDATOR, REVERTING ENTIRE PLAY!");

    // These steps run after a refused play as well. CheckMeldsIntegrity must be last: before
    // RevertPartialMelds it would find the set-aside cards missing and return them, and they would
    // then be returned a second time.
    ResetValidCardRanks();
    RevertPartialMelds(*this);
    ResetLooseWilds(*this);
    CheckMeldsIntegrity(*this);
}

void AIController::CommitPlays(std::span<const Rank> cleared, CardSpan clearedAltered)
{
    for (const Rank rank : cleared)
    {
        // Inside the loop, so that a call with no cleared meld does not open the partnership.
        team->startingPlayLocked = false;
        _moves.push_back("PlayAllValidCardRanks: " + GetCardsCode(MeldsOnHand[rank].Cards));
        MeldsOnHand[rank].PlayMeldInHand(*this);
    }
    // Only now, after the melds are down. Returned any earlier, these naturals would rejoin the
    // shortened melds and be laid down with them.
    ReturnToOwnHandMelds(*this, clearedAltered);
}

} // namespace Canasta
