/*
 * Makes random moves for the human through the controller calls that taps lead to. Play acts only
 * in the human's turn and picks by its stage: Draw takes from the stock or tries for the pile, and
 * later MeldOrDiscard or an undo follows. Fidget ignores the turn and sends one input to a random
 * card or pile. The choices come from one seeded source.
 */
#include "support/game/RandomHuman.h"

#include "game/cards/MeldUtils.h"
#include "game/round/DiscardPileController.h"

namespace Testing
{

using namespace Canasta;

CardView& RandomHuman::AnyOf(CardSpan cards)
{
    // The size is the excluded upper bound, so the list must hold at least one card.
    return *cards[static_cast<std::size_t>(_chance.Range(0, static_cast<int>(cards.size())))];
}

const Meld* RandomHuman::AnyMeld()
{
    const CardList melded = GameRun::Us().GetMeldedCards();
    // Picking by card favours long melds: beside a meld of three, one of seven comes up seven
    // times in ten.
    return melded.empty() || OneIn(5) ? nullptr : AnyOf(melded).CurrentMeld;
}

void RandomHuman::SelectForMeld(Rank rank)
{
    const bool withWildCards = OneIn(2);
    // Walks a copy, so the loop holds even if a tap changes the hand. A card of the rank is taken
    // nine times in ten, another wild card one time in four overall.
    for (CardView* card : CardList(GameRun::Human().CardsInHand))
        if (card->GetRank() == rank ? !OneIn(10) : withWildCards && CardUtils::IsWildCard(*card) && OneIn(2))
            CardsController::Live().OnSelectCard(*card);
}

void RandomHuman::Play()
{
    CardsController& table = CardsController::Live();
    if (!table.IsHumanToPlay())
        return;
    table.ClearSelection();
    // The empty hand is caught here, because MeldOrDiscard needs a card to start from.
    if (GameRun::State() == TurnState::Draw)
        Draw();
    else if (GameRun::Human().CardsInHand.empty() || OneIn(10))
        CardsController::UndoLastHumanMove();
    else
        MeldOrDiscard();
}

void RandomHuman::Draw()
{
    CardsController& table = CardsController::Live();
    const CardView* top = table.GetTopOfDiscardPile();
    if (!top || OneIn(3))
        return table.OnSelectStock();
    GameRun::Table().TapDiscardPile();
    SelectForMeld(top->GetRank());
    table.OnSelectMeld(AnyMeld());
}

void RandomHuman::MeldOrDiscard()
{
    CardsController& table = CardsController::Live();
    CardView& card = AnyOf(GameRun::Human().CardsInHand);
    if (OneIn(6))
    {
        table.OnSelectCard(card);
        return GameRun::Table().TapDiscardPile();
    }
    SelectForMeld(card.GetRank());
    table.OnSelectMeld(AnyMeld());
}

void RandomHuman::Fidget()
{
    CardsController& table = CardsController::Live();
    CardList cards = GameRun::Us().GetMeldedCards();
    for (const CardList& more : {GameRun::Human().CardsInHand, RoundController::GetPlayers().back()->CardsInHand,
                                 CardsController::GetDiscardPileController().GetDiscardPileCards()})
        cards.insert(cards.end(), more.begin(), more.end());
    if (CardView* top = table.GetTopStockCard(false))
        cards.push_back(top);

    // Nine equal chances, 0 to 8, of which 8 falls to the default.
    switch (_chance.Range(0, 9))
    {
    case 0: return table.OnPointerDown(AnyOf(cards));
    case 1: return table.OnPointerEnter(AnyOf(cards));
    case 2: return table.OnPointerUp();
    case 3: return table.OnPointerClick(AnyOf(cards));
    case 4: return table.OnSelectCard(AnyOf(cards));
    case 5: return table.OnSelectStock();
    case 6: return table.OnSelectDiscardPile();
    case 7: return table.OnSelectMeld(AnyOf(cards).CurrentMeld);
    default: return CardsController::UndoLastHumanMove();
    }
}

} // namespace Testing
