/*
 * Runs the human's turn. The state handlers open the table to input for the draw and the play and
 * close it after the discard. Plays below the opening minimum stand until DiscardCard, which
 * either takes them back together with cards held on trial, or confirms the trial, applies the
 * going-out rule and advances the turn. PlayViewChanges then shows the queued moves and has the
 * round scored if it is over.
 */
#include "game/players/HumanController.h"

#include "Tessel/diagnostics/Debug.h"
#include "game/cards/CardUtils.h"
#include "game/debug/LogAI.h"
#include "game/debug/Loggy.h"
#include "game/presentation/Presentation.h"
#include "game/round/CardsController.h"
#include "game/round/DiscardPileController.h"
#include "game/round/RoundController.h"
#include "game/round/RoundScoreController.h"
#include "game/save/GamePersistence.h"

namespace Canasta
{

// In the tutorial its script decides what takes input, so the three state handlers leave that alone.
void HumanController::StateOnEnterDrawEvent()
{
    // Must come first, as it empties the trial list of the turn before. Its win check reaches the
    // override below, which ignores the flag to advance, so the state is still Draw afterwards.
    PlayerController::StateOnEnterDrawEvent();
    if (ITutorial& tutorial = Presentation::Tutorial(); tutorial.IsRunning())
    {
        tutorial.AdvanceFrom(TutorialState::AITurn1);
        tutorial.AdvanceFrom(TutorialState::AITurn2);
    }
    else if (CardsController::DeckStillHasCards())
    {
        CardsController::Live().SetHumanDrawHighlight(true);
        OpenTableToInput(true);
    }
    else
    {
        // True says that the stock ran out, where CheckIfRoundWasWon passes false for a hand that
        // went out.
        RoundController::SetRoundOver(true);
        FinishTurn();
    }
}

void HumanController::StateOnEnterBeforeDiscardEvent()
{
    BecomeCurrentPlayer();
    if (Presentation::Tutorial().IsRunning())
        return;
    OpenTableToInput(false);
    CheckIfRoundWasWon(false);
}

void HumanController::StateOnEnterAfterDiscardEvent()
{
    if (Presentation::Tutorial().IsRunning())
        return;
    CardsController::Live().SetDiscardInteractable(false);
    CardsController::Live().SetHumanTeamMeldsInteractable(false);
    PlayerController::StateOnEnterAfterDiscardEvent();
}

void HumanController::OpenTableToInput(bool stockToo)
{
    CardsController& table = CardsController::Live();
    table.SetDiscardInteractable(true);
    table.SetStockInteractable(stockToo);
    table.SetHumanTeamMeldsInteractable(true);
    SetCardsInHandInteractable(true);
}

void HumanController::DrawTopDiscardCard(CardView& topCard, DiscardPileController& discardPile, bool addVirtual)
{
    boughtFromStock = false;
    Loggy::Log("SAVING TOP DISCARD CARD: " + topCard.GetShortName(), LoggyType::Persistence);
    PlayerController::DrawTopDiscardCard(topCard, discardPile, addVirtual);
    CardsController::Live().SetFistChainHumanMoveAsUsingTopDiscardCard(topCard);
}

void HumanController::OnBuyFromStockMidPlay(CardView& card)
{
    boughtFromStock = true;
    if (!CardUtils::IsRedThree(card))
        return AddCardToHand(card, {.animate = true, .waitForAnimation = true});
    CardsController::Live().LayDownRedThree(card, *this);
    CardsController::Live().DrawStockCardMidPlay();
}

bool HumanController::DiscardCard(CardView& card, bool waitForAnimation)
{
    Loggy::Mechanic("{} | Discarding card: {}", seat, card.GetShortName());
    for (const CardView* held : cardsVirtuallyDrawn)
        Loggy::Mechanic("{} | On discard, had virtually bought: {} {}", seat, held->GetRank(), held->GetSuit());

    // With nothing melded there is no minimum to meet, so a plain discard passes.
    if (HasAnyMeldsOnTable() && CheckIfFailedToBreakMinimum())
        return false;
    // Confirmed before the going-out rule is asked, since that counts the hand. The exchange
    // empties the member before the loop lays the red threes down.
    if (CheckIfNeedsToConfirmVirtualDraw())
        for (CardView* redThree : std::exchange(redThreesVirtuallyDrawn, {}))
            CardsController::Live().LayDownRedThree(*redThree, *this);

    if (!CheckFinalPlay(std::array{&card}, {.discarding = true}))
    {
        Tessel::Debug::LogError("PLAYER IS UNABLE TO DISCARD CARD");
        return false;
    }

    PlayerController::DiscardCard(card, waitForAnimation);
    SetCardsInHandInteractable(false);
    RemoveCardFromHand(&card, false, false);
    LogAI::MemorizePlayerMove(card.GetShortName(), true);
    CardsController::Live().ToggleUndoButton(false);
    // Last, because the handler of AfterDiscard looks for an empty hand and saves the position, so
    // the card must have left the hand by then.
    StateManager->AdvanceState();
    return true;
}

bool HumanController::CheckIfMinimumStartingPlayIsMet(bool displayPopup, bool completeCheck)
{
    if (!completeCheck && !team->startingPlayLocked)
        return true;

    int points = 0;
    for (const Meld& meld : team->MeldsOnTable)
        points += RoundScoreController::GetMeldValue(meld);
    // The check writes its answer to the team, where the freeze and win checks read it. Reaching
    // the minimum exactly is enough: with a minimum of 50, 45 points stay locked and 50 open.
    team->startingPlayLocked = points < team->minimumPlayValue;
    if (team->startingPlayLocked && displayPopup)
        Presentation::Refuse(MessageOK::StartingMinimum, points, team->minimumPlayValue);
    return !team->startingPlayLocked;
}

bool HumanController::CheckIfFailedToBreakMinimum()
{
    isMinimumLockMomentarilyWavered = false;
    if (CheckIfMinimumStartingPlayIsMet(true, false))
        return false;

    _failedToBreakMinimumStartingPoints = true;
    // The order matters: this step needs the trial list to know the top card, and the next one
    // empties it.
    ReturnCardsFromTableToHand();
    ReturnVirtuallyDrawnCardsToDiscardPile();
    CardsController::Live().ToggleUndoButton(false);
    GamePersistence::SaveHumanStage(PlayerStateManager::CurrentGameState());
    return true;
}

// A partnership that has not opened has nothing on the table but the human's plays of this turn.
void HumanController::ReturnCardsFromTableToHand()
{
    // The first card on trial is the pile's top card. It goes straight back to the pile, so the
    // loop takes off its points but keeps it out of the hand.
    const CardView* topCard = cardsVirtuallyDrawn.empty() ? nullptr : cardsVirtuallyDrawn.front();
    for (CardView* card : team->GetMeldedCards())
    {
        RoundScoreController::Live().DecrementMeldPoints(team->id, *card);
        if (card != topCard)
            AddCardToHand(*card, {.animate = true});
    }
    team->ResetMeldsOnTable(true);
}

void HumanController::ReturnVirtuallyDrawnCardsToDiscardPile()
{
    if (cardsVirtuallyDrawn.empty())
        return;

    Loggy::Mechanic("{}| RETURN DRAW IN ACTION", seat);
    const CardList held = std::exchange(cardsVirtuallyDrawn, {});
    // The front card goes back last and so ends on top again: a list of King, Five, Nine returns
    // as Five, Nine, King.
    ReturnCardsOnHandToDiscardPile(held, held.front());
    ReturnToDiscardPile(*held.front(), true);
    redThreesVirtuallyDrawn.clear();
    // Raises the draw handler at once, which can open the table for a new draw, so the lists must
    // be settled before.
    StateManager->SetState(TurnState::Draw);
}

void HumanController::ReturnCardsOnHandToDiscardPile(CardSpan cards, const CardView* exception)
{
    for (CardView* card : cards)
        if (card != exception)
            ReturnToDiscardPile(*card, false);
}

void HumanController::ReturnToDiscardPile(CardView& card, bool waitForAnimation)
{
    if (std::erase(team->RedThrees.Cards, &card) > 0)
        team->OnLayDownRedThree();
    // The base version is named because the override would check the minimum again and advance the
    // turn.
    PlayerController::DiscardCard(card, waitForAnimation);
    RemoveCardFromHand(&card, false, false);
}

bool HumanController::CheckIfNeedsToConfirmVirtualDraw()
{
    if (cardsVirtuallyDrawn.empty())
        return false;

    // Play takes the pile as soon as the minimum is met, but a save that was edited by hand may not have.
    if (CardsController::GetDiscardPileController().GetTopDiscardCard())
        CardsController::Live().DrawDiscardPile(false);
    CardsController::Live().ConfirmVirtualDrawFromDiscard();
    return true;
}

// Unlike the base version it ignores an empty stock, which the draw handler deals with, and it
// gives true only when it marks the round over itself.
bool HumanController::CheckIfRoundWasWon(bool)
{
    if (!CardsInHand.empty() || RoundController::IsRoundOver())
        return false;
    // After a draw from the pile, an empty hand is no win while either lock holds, since the plays
    // may yet be taken back.
    if (!boughtFromStock && (team->startingPlayLocked || team->canastaLocked))
        return false;
    RoundController::SetRoundOver(false);
    return true;
}

bool HumanController::IsDiscardPileFrozenForUs() const
{
    return !isMinimumLockMomentarilyWavered && PlayerController::IsDiscardPileFrozenForUs();
}

void HumanController::PlayViewChanges(Engine::Action onCompleteCallback)
{
    // After a take-back the caller's callback is dropped and the round is not checked. The flag
    // serves for one call.
    if (std::exchange(_failedToBreakMinimumStartingPoints, false))
        return PlayerController::PlayViewChanges();

    CardsController::Live().SetHumanDrawHighlight(false);
    PlayerController::PlayViewChanges([this, then = std::move(onCompleteCallback)] {
        if (!RoundController::PlayerCheckIfRoundIsOver(*team))
            Engine::InvokeIfSet(then);
    });
}

void HumanController::SetCardsInHandInteractable(bool value)
{
    for (CardView* card : CardsInHand)
        card->SetInteractable(value);
}

IHumanHandView& HumanController::GetHumanHandView() const
{
    return RoundController::Live().GetTable().GetHumanHand();
}

} // namespace Canasta
