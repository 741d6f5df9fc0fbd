/*
 * Plays by simple rules of size and score, and leaves most of the weighing to SharedStrategy.
 * Buying depends on the size of the hand and the pile, discarding on points that are written to
 * the cards before the best one is picked. Cards reach table melds either all at once, when the
 * round runs out, or when they complete a canasta.
 */
#include "game/ai/strategies/iModeMedium.h"

#include "game/ai/AIController.h"
#include "game/ai/strategies/SharedStrategy.h"
#include "game/ai/strategies/Verdict.h"
#include "game/cards/MeldUtils.h"
#include "game/round/CardsController.h"
#include "game/round/DiscardPileController.h"

namespace Canasta::AI_Strategies
{
namespace
{

constexpr int LargePile = 8;
constexpr int SmallPile = 3;
constexpr int SmallHand = 3;
constexpr int AcceptableDiscard = -20;

} // namespace

bool iModeMedium::ShouldBuyFromDiscard(AIController& ai, Analysis_BuyFromDiscard& analysis)
{
    const Verdict verdict(ai, LogTypeAI::ShouldBuyDiscard);
    verdict.Note("(MEDIUM) Calculating if should buy from discard...");
    // Before opening, the log line is written in either case, but the answer is canBuy.
    if (!ai.HasOpened())
        return verdict.Yes("(MEDIUM) Is starting play locked!") && analysis.canBuy;
    // This is Medium's blind spot, and it needs no dice.
    if (ai.HandSize() % 2 == 0)
        return false;

    const int pile = CardsController::GetDiscardPileController().GetDiscardPileCardCount();
    if (ai.IsDiscardPileFrozenForUs())
        return verdict.Yes("Has a wild in the discard pile!");
    if (pile >= LargePile)
        return verdict.Yes("lots of cards in the discard pile!");
    // Four to seven cards end here. Three or fewer need one of the reasons below.
    if (pile > SmallPile)
        return verdict.Yes("Special checks failed, in doubt just buy from discard");

    verdict.Note("few cards in the discard pile...");
    if (analysis.wildsNeeded == 0)
        return verdict.Yes("Does not need any wilds!");
    // Even hands were turned away above, so this means one or three cards.
    if (ai.HandSize() <= SmallHand)
        return verdict.Yes("Has Few cards on hands!");
    return verdict.No("exception checks failed, not buying from discard!");
}

CardList iModeMedium::EvaluateDiscardOptions(AIController& ai)
{
    return SharedStrategy::EvaluateDiscardOptions(ai, *this);
}

void iModeMedium::EvaluateCardAsDiscard(AIController& ai, CardView& card, const PerRank<Meld>& rivalMelds,
                                        const PerRank<Meld>& playerMelds)
{
    // Threes get a fixed score and skip the weighing of both tables; their discardPoints2 stays as
    // it was.
    if (card.GetRank() == Rank::Three)
    {
        card.discardPoints1 = SharedStrategy::DISCARD_THREE;
        return;
    }
    SharedStrategy::EvaluateBasicDiscardPoints(ai, card, rivalMelds, playerMelds);
    card.discardPoints2 = SharedStrategy::GetPointsForRivalDiscards(ai, card);
}

CardView& iModeMedium::DetermineDiscardCard(AIController& ai)
{
    CardView& best = SharedStrategy::GetNaturalBestDiscardCard(ai, EvaluateDiscardOptions(ai));
    // A wild card is considered only if the pile is open to the rivals, the best natural scores
    // below -20, a wild card is available and a canasta is made. A score of exactly -20 is still
    // acceptable.
    if (ai.IsDiscardPileFrozenForThem() || best.discardPoints1 >= AcceptableDiscard ||
        ai.GetAvailableWildCardCount() == 0 || !ai.HasCanasta())
        return best;

    ai.Log(LogTypeAI::Discard, "(MEDIUM) No Great discard options and pile not frozen, use a wild to freeze the pile!");
    CardView* wild = SharedStrategy::GetWildDiscard(ai, best);
    // Without a suitable wild card the best natural goes after all.
    return wild ? *wild : best;
}

// While there is time, the cards of a rank wait in the hand until they complete a canasta together.
void iModeMedium::EvaluateIfCardsShouldBePlayedOnTableMelds(AIController& ai, CardSpan viableCards)
{
    if (ai.roundPhase == RoundPhase::GoingOut)
        ai.Log(LogTypeAI::PlayTable, "(MEDIUM) Round phase if goingOut, play everything!");
    if (SharedStrategy::IsRoundRunningOut(ai))
        return SharedStrategy::ClearToPlayOnTable(viableCards);

    for (CardView* card : viableCards)
    {
        const Meld& onTable = ai.TableMeld(card->GetRank());
        const int inHand = SharedStrategy::CountOfRank(viableCards, card->GetRank());
        // Each card of a rank sees the same count, so they are cleared together. If a canasta
        // takes seven, five on the table and two in the hand clear both, while four and two wait.
        card->clearToPlayOnTable |= !onTable.IsCanasta() && MeldUtils::CheckCanastaCount(onTable.Cards, inHand);
    }
}

bool iModeMedium::DetermineGeneralOpennessStrategy(const AIController& ai)
{
    return !ai.HasOpened() || ai.roundPhase > RoundPhase::Early;
}

void iModeMedium::DetermineWildPolicy(AIController& ai)
{
    SharedStrategy::DetermineSimpleWildPolicy(ai);
}

bool iModeMedium::ShouldOpenMeld(AIController& ai, Meld&)
{
    ai.Log(LogTypeAI::PlayMeld, "(MEDIUM) open all melds!");
    return true;
}

void iModeMedium::TryToBreakMinimumWithWilds(AIController& ai)
{
    // Makes no attempt of its own: the lent wild cards go back and the minimum stays unmet.
    ai.RevokeTemporarilyMeldedWilds(false);
}

} // namespace Canasta::AI_Strategies
