// A wild card freezes the pile until somebody takes it. A Joker, a Two or a Three on top blocks it altogether.
#pragma once

#include "engine/scene/Component.h"
#include "game/presentation/TableViews.h"

namespace Canasta
{

class DealerController;
class PlayerController;

class DiscardPileController final : public Engine::Component
{
public:
    explicit DiscardPileController(ITable& table) : _table(table) {}

    /// Puts a card on top. Its move is queued through the player, or else through the dealer.
    void OnDiscardCard(CardView& card, bool animate, bool waitForAnimation, PlayerController* player,
                       DealerController* dealer);
    /// Hands out all the cards. A computer's virtual draw leaves them on the pile until it is confirmed.
    CardList OnDrawDiscardPile(bool virtualDraw);
    void ConfirmVirtualDrawFromDiscard();
    /// Takes a card out of the pile without queuing a move.
    void RemoveCard(const CardView& card) { std::erase(_discardPile, &card); }

    /// Bottom card first.
    const CardList& GetDiscardPileCards() const { return _discardPile; }
    int GetDiscardPileCardCount() const { return static_cast<int>(_discardPile.size()); }
    CardView& GetDiscardPileCardAtIndex(int index) const { return *_discardPile.at(static_cast<std::size_t>(index)); }
    /// Null when the pile is empty.
    CardView* GetTopDiscardCard() const { return _discardPile.empty() ? nullptr : _discardPile.back(); }
    /// Whether there is a top card that could be taken.
    bool UpperCardIsNatural() const;

    bool IsDiscardFrozen() const { return _isDiscardPileFrozen; }
    void ToggleDiscardPileFrozen(bool frozen) { _isDiscardPileFrozen = frozen; }

    void SetDiscardInteractable(bool interactable) { _table.GetDiscardPile().SetInteractable(interactable); }
    void SetBorderHighlight(bool value) { _table.GetDiscardPile().ToggleBorderHighlight(value); }
    /// Logs both lists when the table shows another number of cards than the pile has.
    void TestIntegrity() const;

protected:
    void Awake() override;

private:
    ITable& _table;
    CardList _discardPile;
    bool _isDiscardPileFrozen = false;
};

} // namespace Canasta
