#pragma once

#include "game/SceneSingleton.h"
#include "game/presentation/TableViews.h"
#include "game/round/CardSelection.h"

#include <optional>

namespace Canasta
{

class DealerController;
class DiscardPileController;
class HumanController;
class PlayerController;

/// One meld play of the human's present turn, which can be undone.
struct HumanMove
{
    CardList cards;
    /// The rest of the pile, if it was taken when this was the newest step.
    CardList discardCards;
    /// Set when this play bought the pile. It is one of `cards`.
    CardView* topCardWhenBuyingFromDiscard = nullptr;
};

/// The cards in the middle of the table, and the human's way to them. Its three sides have a source file each: the
/// stock and the placing of cards, the human's input, and undo.
///
/// Input is safe at any moment: what comes out of turn, or names a card that is not the human's, is ignored.
class CardsController final : public SceneSingleton<CardsController>
{
public:
    /// There is no human in self-play.
    CardsController(ITable& table, DiscardPileController& discardPile, HumanController* human)
        : _table(table), _discardPile(discardPile), _human(human)
    {
    }

    // ---- The stock, and the placing of cards

    static bool DeckStillHasCards() { return GetStockCardCount() > 0; }
    static int GetStockCardCount() { return static_cast<int>(Live()._stockPileCards.size()); }
    static DiscardPileController& GetDiscardPileController() { return Live()._discardPile; }
    /// Top card last.
    const CardList& GetStockPileCards() const { return _stockPileCards; }
    /// Null when the stock is empty, which then ends the round if `setRoundOver`.
    CardView* GetTopStockCard(bool setRoundOver) const;
    CardView* GetTopOfDiscardPile() const;
    bool IsDiscardPileFrozen() const;

    /// Puts the sprites of new cards on the stock.
    void OnCreateCards(CardSpan cards);
    void SetStockPileCards(CardList cards);
    CardView* FindCardInDeck(Rank rank, Suit suit) const { return FindCard(_stockPileCards, {rank, suit}); }
    /// Swaps such a card to `pos` places below the top, if the stock has both the card and the place.
    void ForceStockCard(CardStruct cardToMove, int pos);

    /// A computer's draw, with red threes laid down and replaced. Null when the stock runs out, which ends the round:
    /// a computer does not get to play the last card.
    CardView* DrawStockCardOnBeginningOfTurn(PlayerController& player);
    /// The human's draw.
    void DrawStockCardMidPlay();
    /// Gives the pile to the player whose turn it is.
    void DrawDiscardPile(bool virtualDraw);
    void ConfirmVirtualDrawFromDiscard();
    void LayDownRedThree(CardView& card, PlayerController& player, bool persistenceLoading = false);
    void PlaceCardOnDiscardPile(CardView& card, bool waitForAnimation, PlayerController* player,
                                DealerController* dealer = nullptr);

    // ---- Input

    /// A press on a hand card. Held into the next frame, it becomes a drag along the cards of that rank.
    void OnPointerDown(CardView& card);
    void OnPointerEnter(CardView& card);
    void OnPointerUp();
    /// A tap on a hand card that never became a drag.
    void OnPointerClick(CardView& card);
    bool IsDragging() const { return _isDragging; }
    void SetDragging(bool dragging);

    /// Draws the stock's top card, or toggles any other in the selection.
    void OnSelectCard(CardView& card);
    void OnSelectStock();
    /// Before the draw it selects the top card, and after it discards the one selected card.
    void OnSelectDiscardPile();
    /// Melds the selection. Null is a tap on the meld area beside the melds.
    void OnSelectMeld(const Meld* meld);

    const CardList& GetCurrentCardSelection() const { return _selection.GetCards(); }
    void ClearSelection() { _selection.Clear(); }
    void ForceDisableCardsExpansion() const;
    /// Null in self-play.
    HumanController* GetHumanController() const { return _human; }
    /// Whether it is the human's turn, in a state that takes input.
    bool IsHumanToPlay() const;

    void SetHumanDrawHighlight(bool value);
    void SetDiscardInteractable(bool value);
    void SetStockInteractable(bool value);
    void SetHumanTeamMeldsInteractable(bool enable);

    // ---- Undo

    /// Does nothing when there is nothing to undo.
    static void UndoLastHumanMove();
    /// Oldest first.
    const std::vector<HumanMove>& GetLastHumanMoves() const { return _lastHumanMoves; }
    int GetTableMeldCountFormLastUndoMove() const { return static_cast<int>(_lastHumanMoves.size()); }
    void SaveLastHumanMove(CardSpan cards);
    void SetFistChainHumanMoveAsUsingTopDiscardCard(CardView& topDiscard);
    void SetLastHumanMoveAsDiscardBuy(CardSpan discards);
    /// Hiding the button also forgets the steps.
    void ToggleUndoButton(bool toggle);
    /// Sets the locks of the human's partnership by what is on its table, and by which of it can still be undone.
    void ReviewHumanTeamLocks();

protected:
    void Update() override;

private:
    void ArrangeTutorialStock();
    void TryToForceTopStockCards(const std::string& forceTopStock);
    CardView* TakeTopStockCard();

    void OnDragBegin();
    void OnDragEnd() { _cardsSelecting.clear(); }
    bool MayPlayCards() const { return IsHumanToPlay() && !_drawingFromStock; }
    void DiscardSelectedCard();
    void BuyPileWithMeld(const CardList& cards, const Meld* meld);
    void TryToDrawFromDiscard(CardView& topCard);
    void MeldAfterDraw(const CardList& cards, const Meld* meld);
    void TakeBackIfOutOfMoves();

    void Undo();
    void TakeOffTable(const HumanMove& move);
    void RemoveLatestHumanMoveFromList();

    ITable& _table;
    DiscardPileController& _discardPile;
    HumanController* _human;
    CardList _stockPileCards;

    CardSelection _selection;
    std::optional<double> _mouseDownTime;
    CardView* _mouseDownCard = nullptr;
    CardList _cardsSelecting;
    bool _isDragging = false;
    /// The state is still Draw while the drawn card travels.
    bool _drawingFromStock = false;

    std::vector<HumanMove> _lastHumanMoves;
};

} // namespace Canasta
