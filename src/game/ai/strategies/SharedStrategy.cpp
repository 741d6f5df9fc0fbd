/*
 * Scores the cards in a hand as discards and holds the wild card policy shared by strategies. The
 * best discard is the card with the highest points, so a positive score speaks for throwing a card
 * and a negative one for keeping it. EvaluateDiscardOptions has the strategy score every card
 * before it asks the controller for its options. The choice between a natural and a wild discard
 * then reads those stored points.
 */
#include "game/ai/strategies/SharedStrategy.h"

#include "game/ai/AIController.h"
#include "game/cards/MeldUtils.h"
#include "game/round/CardsController.h"
#include "game/round/RoundScoreController.h"

namespace Canasta::AI_Strategies::SharedStrategy
{
namespace
{

constexpr int WorseThanLosingAJoker = -80;
constexpr int ShortStock = 20;

int PointsForOwnCards(int inHand, const Meld& onTable)
{
    if (!onTable.HasCards() && inHand == 1)
        return SINGLETON_CARD;
    if (onTable.HasCards() && !onTable.IsCanasta() && inHand >= 1)
        return DISCARD_PLAYER_CARD_MELD_ON_TABLE * (inHand + onTable.Count());
    // The first card of a rank counts nothing here, so three in hand weigh twice the constant. A
    // lone card whose rank is already a canasta on the table scores 0.
    return DISCARD_PLAYER_HAS_MELD_ON_HAND * std::max(inHand - 1, 0);
}

int PointsForRivalMeld(const Meld& meld, bool frozenForThem)
{
    if (meld.IsCanasta())
        return frozenForThem ? DISCARD_RIVAL_HAS_CANASTA_FROZEN : DISCARD_RIVAL_HAS_CANASTA;

    // The weight grows with the meld: three cards count once, five count three times. The caller
    // passes only melds of at least MinimumCards, which keeps the factor positive.
    int points = (frozenForThem ? DISCARD_RIVAL_HAS_MELD_FROZEN : DISCARD_RIVAL_HAS_MELD) * (meld.Count() - 2);
    if (MeldUtils::CheckCanastaCount(meld.Cards, 1))
    {
        const int bonus = MeldUtils::HasWildCard(meld.Cards) ? CANASTA_SCORE_MIXED : CANASTA_SCORE_NATURAL;
        points += frozenForThem ? bonus : -bonus;
    }
    return points;
}

} // namespace

CardList EvaluateDiscardOptions(AIController& ai, iMode& strategy)
{
    const PerRank<Meld>& rivalMelds = ai.RivalTeam().MeldsOnTable;
    for (CardView* card : ai.CardsInHand)
        strategy.EvaluateCardAsDiscard(ai, *card, rivalMelds, ai.team->MeldsOnTable);
    return ai.GetDiscardOptions();
}

void EvaluateBasicDiscardPoints(const AIController& ai, CardView& card, const PerRank<Meld>& rivalMelds,
                                const PerRank<Meld>& playerMelds)
{
    const Rank rank = card.GetRank();
    if (CardUtils::IsWildCard(rank))
    {
        // A wild card gets a fixed score, and the melds on either side do not change it.
        card.discardPoints1 = rank == Rank::Two ? DISCARD_TWO : DISCARD_JOKER;
        return;
    }
    card.discardPoints1 = PointsForOwnCards(ai.MeldsOnHand[rank].Count(), playerMelds[rank]);
    if (rivalMelds[rank].Count() >= MeldUtils::MinimumCards)
        card.discardPoints1 += PointsForRivalMeld(rivalMelds[rank], ai.IsDiscardPileFrozenForThem());
}

int GetPointsForRivalDiscards(const AIController& ai, const CardView& card)
{
    // The product is zero for a rank that the rival has not discarded. Two discards of a card
    // worth 10 give 20 times the constant.
    return DISCARD_RIVAL_HAS_DISCARDED * ai.immediateRival->discardedCards[card.GetRank()] *
           RoundScoreController::GetCardValue(card);
}

CardView& GetNaturalBestDiscardCard(const AIController& ai, CardSpan options)
{
    for (const CardView* card : options)
        ai.Log(LogTypeAI::Discard, "Discard order: {} | pts1: {} | pts2: {}", card->GetShortName(),
               card->discardPoints1, card->discardPoints2);

    const auto scores = [](const CardView* card) { return std::pair(card->discardPoints1, card->discardPoints2); };
    // The second score matters only when the first is equal, and a full tie goes to the earlier
    // card. `options` must not be empty, as the result is dereferenced at once.
    return **std::ranges::max_element(options, {}, scores);
}

CardView* GetWildDiscard(const AIController& ai, const CardView& bestDiscard)
{
    ai.Trace("DISCARDING WILD?...");
    CardView* wild = ai.GetAvailableWildCard(true);
    // A two may go whenever there is one. A joker goes only if the best natural scores below -80,
    // with -80 itself not enough, or if wild cards are to be spent anyway.
    const bool evenAJoker = bestDiscard.discardPoints1 < WorseThanLosingAJoker || ai.spendWildsImmediately;
    return wild && (wild->GetRank() == Rank::Two || evenAJoker) ? wild : nullptr;
}

void ClearToPlayOnTable(CardSpan cards)
{
    for (CardView* card : cards)
        card->clearToPlayOnTable = true;
}

int CountOfRank(CardSpan cards, Rank rank)
{
    return static_cast<int>(std::ranges::count(cards, rank, &CardView::GetRank));
}

bool IsRoundRunningOut(const AIController& ai)
{
    return ai.roundPhase >= RoundPhase::Late || CardsController::GetStockCardCount() <= ShortStock;
}

void DetermineSimpleWildPolicy(AIController& ai)
{
    ai.saveWildsForCanasta = !ai.HasCanasta();
    // Or-ing means this can switch spending on but never off, whereas the saving flag above is set
    // anew on each call.
    ai.spendWildsImmediately |= ai.HasCanasta() && !ai.RivalTeam().canastaLocked;
}

} // namespace Canasta::AI_Strategies::SharedStrategy
