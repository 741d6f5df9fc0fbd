#pragma once

#include "game/players/PlayerController.h"

namespace Canasta
{

/// The person at the bottom seat. It opens the table to input and carries out what CardsController makes of the taps.
///
/// The human may lay melds below the opening minimum, and may take the pile's top card on trial for them. The minimum
/// is only enforced at the discard, where plays that fall short are taken back.
class HumanController final : public PlayerController
{
public:
    HumanController() : PlayerController(Seat::Bottom, std::make_unique<HumanStateManager>()) {}

    bool IsHuman() const override { return true; }

    void DrawTopDiscardCard(CardView& topCard, DiscardPileController& discardPile, bool addVirtual) override;
    void OnBuyFromStockMidPlay(CardView& card);
    bool DiscardCard(CardView& card, bool waitForAnimation) override;

    /// A complete check judges the table afresh, and so can lock a partnership again.
    bool CheckIfMinimumStartingPlayIsMet(bool displayPopup, bool completeCheck) override;
    /// Takes the turn's plays back if they fall short of the opening minimum, and tells whether it did.
    bool CheckIfFailedToBreakMinimum();
    bool CheckIfRoundWasWon(bool advanceStateAutomatically) override;
    bool IsDiscardPileFrozenForUs() const override;
    bool HasAnyMeldsOnTable() const { return team->HasAnyMeldsOnTable(); }
    bool CheckIfNeedsToConfirmVirtualDraw();

    /// Red threes among the cards come off their row.
    void ReturnCardsOnHandToDiscardPile(CardSpan cards, const CardView* exception);

    /// Has the round scored once the moves have played, if it is over by then.
    void PlayViewChanges(Engine::Action onCompleteCallback = {}) override;
    void SetCardsInHandInteractable(bool value);
    IHumanHandView& GetHumanHandView() const;
    void ExpandSelectedCards(Rank rank) const { GetHumanHandView().ExpandCards(rank); }
    void DisableCardsExpansion() const { GetHumanHandView().DisableCardsExpansion(); }
    void ForceHandViewToAdjustPositions() const { handView->AdjustCardPosition(false); }

    /// Whether the latest draw was from the stock rather than the pile.
    bool boughtFromStock = false;
    /// The top card is held on trial, and the pile counts as not frozen while further melds go towards the minimum.
    bool isMinimumLockMomentarilyWavered = false;

protected:
    void StateOnEnterDrawEvent() override;
    void StateOnEnterBeforeDiscardEvent() override;
    void StateOnEnterAfterDiscardEvent() override;

private:
    void OpenTableToInput(bool stockToo);
    void ReturnCardsFromTableToHand();
    void ReturnVirtuallyDrawnCardsToDiscardPile();
    void ReturnToDiscardPile(CardView& card, bool waitForAnimation);

    bool _failedToBreakMinimumStartingPoints = false;
};

} // namespace Canasta
