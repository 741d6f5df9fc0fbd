// The stock, and the placing of cards.
#include "game/round/CardsController.h"

#include "Tessel/diagnostics/Debug.h"
#include "engine/io/Resources.h"
#include "game/cards/MeldUtils.h"
#include "game/debug/Loggy.h"
#include "game/players/HumanController.h"
#include "game/presentation/Presentation.h"
#include "game/round/DiscardPileController.h"
#include "game/round/RoundController.h"

namespace Canasta
{

// Although const, this can end the round: a caller that only wants to look must pass false.
CardView* CardsController::GetTopStockCard(bool setRoundOver) const
{
    if (!_stockPileCards.empty())
        return _stockPileCards.back();
    Loggy::Mechanic("Run out of Cards ???");
    if (setRoundOver)
        RoundController::SetRoundOver(true);
    return nullptr;
}

CardView* CardsController::GetTopOfDiscardPile() const
{
    return _discardPile.GetTopDiscardCard();
}

bool CardsController::IsDiscardPileFrozen() const
{
    return _discardPile.IsDiscardFrozen();
}

void CardsController::OnCreateCards(CardSpan cards)
{
    IStockPileView& stock = _table.GetStockPile();
    for (const CardView* card : cards)
        card->GetSprite().ChangeHolderWithoutAnimation(stock);
    stock.AdjustCardPosition();
}

void CardsController::SetStockPileCards(CardList cards)
{
    _stockPileCards = std::move(cards);
    if (const CardView* top = GetTopStockCard(true))
        top->GetSprite().SetVisible(true);

    if (Presentation::Tutorial().IsRunning())
        ArrangeTutorialStock();
    else
        TryToForceTopStockCards(Presentation::Scenario().TryToLoadTopStockCards());
}

void CardsController::ArrangeTutorialStock()
{
    const auto tutorialOrder = Engine::Resources::LoadAsset<std::vector<CardStruct>>("game/TutorialOrder").value();
    // Position 0 is the top of the stock, so the asset lists the cards in the order in which they
    // are drawn.
    for (int position = 0; const CardStruct card : tutorialOrder)
        ForceStockCard(card, position++);
    // Drops the bottom half, after the forcing has searched the whole stock. The division rounds
    // down: of 81 cards 40 go and 41 stay.
    _stockPileCards.erase(_stockPileCards.begin(), _stockPileCards.begin() + std::ssize(_stockPileCards) / 2);

    IStockPileView& stock = _table.GetStockPile();
    stock.ToggleCardCounterDisplay(false);
    // Must follow the erasure, because Force destroys the sprites of cards that are no longer in
    // the list.
    stock.Force(_stockPileCards);
    stock.AdjustCardPosition();
}

// An empty piece keeps its position. "Joker" reads as a card that does not exist, so jokers cannot be forced.
void CardsController::TryToForceTopStockCards(const std::string& forceTopStock)
{
    if (forceTopStock.empty())
        return;
    Tessel::Debug::Log("FORCING TOP STOCK CARDS!");
    for (int position = 0; const std::string& piece : Engine::Split(forceTopStock, CardSeparator))
    {
        if (piece.size() >= 2)
            ForceStockCard({ParseDataRank_Upper(piece[0]), ParseDataSuit_Upper(piece[1])}, position);
        ++position;
    }
}

void CardsController::ForceStockCard(CardStruct cardToMove, int pos)
{
    // The search starts at the bottom, so of two equal cards the lower one moves. In a stock of
    // 50, `pos` 0 is index 49 and `pos` 2 is index 47. Swapping keeps the number of cards the
    // same.
    const auto found = std::ranges::find(_stockPileCards, cardToMove, &CardView::GetName);
    if (found != _stockPileCards.end() && pos >= 0 && pos < std::ssize(_stockPileCards))
        std::iter_swap(found, _stockPileCards.rbegin() + pos);
}

// Taking the last card succeeds and does not itself end the round; the next GetTopStockCard(true)
// does, on finding the stock empty.
CardView* CardsController::TakeTopStockCard()
{
    CardView* card = GetTopStockCard(true);
    if (card)
        _stockPileCards.pop_back();
    if (!_stockPileCards.empty())
        _stockPileCards.back()->GetSprite().SetVisible(true);
    return card;
}

CardView* CardsController::DrawStockCardOnBeginningOfTurn(PlayerController& player)
{
    CardView* card = TakeTopStockCard();
    // With one card left, the take succeeds, but the second look finds nothing, ends the round and
    // gives null.
    if (!card || !GetTopStockCard(true))
        return nullptr;

    // A replacement can be a red three as well, hence a loop. With a five under two red threes and
    // more cards below, both threes are laid down and the five is returned. A null replacement
    // leaves the loop and is returned as it is.
    while (card && CardUtils::IsRedThree(*card))
    {
        LayDownRedThree(*card, player);
        card = TakeTopStockCard();
        // Taking the last card as a replacement ends the round too, but that card is kept.
        if (card)
            GetTopStockCard(true);
    }
    return card;
}

void CardsController::DrawStockCardMidPlay()
{
    // Self-play must not reach TakeTopStockCard here, which would remove a card that nobody
    // receives.
    CardView* card = _human ? TakeTopStockCard() : nullptr;
    if (!card)
        return;
    // Input on the card and the stock is turned off before the human's controller takes over.
    card->SetInteractable(false);
    SetStockInteractable(false);
    Loggy::Mechanic("DRAW STOCK...");
    _human->OnBuyFromStockMidPlay(*card);

    if (ITutorial& tutorial = Presentation::Tutorial(); tutorial.IsRunning())
    {
        // Advancing comes first, so the check below sees the new step: leaving first_pickDeck
        // leads to first_selectEights, where the drawn card is highlighted.
        tutorial.AdvanceState();
        if (tutorial.IsAt(TutorialState::first_selectEights))
            card->GetSprite().SetTutorialHighlight(true, 3);
    }
}

void CardsController::DrawDiscardPile(bool virtualDraw)
{
    Loggy::Mechanic(" | BUYING FROM DISCARD...");
    // Records the pile for undo before OnDrawDiscardPile can change it.
    SetLastHumanMoveAsDiscardBuy(_discardPile.GetDiscardPileCards());
    RoundController::CurrentPlayer().OnBuyFromDiscardPile(_discardPile.OnDrawDiscardPile(virtualDraw), virtualDraw);
    // A virtual draw leaves the frozen flag as it was; a real one clears it.
    if (!virtualDraw)
        _discardPile.ToggleDiscardPileFrozen(false);
}

void CardsController::ConfirmVirtualDrawFromDiscard()
{
    _discardPile.ConfirmVirtualDrawFromDiscard();
}

void CardsController::LayDownRedThree(CardView& card, PlayerController& player, bool persistenceLoading)
{
    MeldUtils::LayDownRedThree(card, player, persistenceLoading);
}

void CardsController::PlaceCardOnDiscardPile(CardView& card, bool waitForAnimation, PlayerController* player,
                                             DealerController* dealer)
{
    _discardPile.OnDiscardCard(card, true, waitForAnimation, player, dealer);
}

} // namespace Canasta
