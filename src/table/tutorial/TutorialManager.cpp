/*
 * Leads the player through a scripted round as a row of states. AdvanceState moves on by one,
 * closes the current message and enters the step for that state, which unlocks the parts of the
 * table it needs, locks those of the step before and shows a new message. Some messages move on by
 * their own button; the others carry no action and wait for an outside call to AdvanceState. The
 * last message ends in FinishTutorial, which switches the tutorial off and starts a normal game.
 */
#include "table/tutorial/TutorialManager.h"

#include "Tessel/Modules/Advertisement/Ads.h"
#include "engine/io/Resources.h"
#include "game/flow/GameController.h"
#include "game/flow/GameScenes.h"
#include "game/presentation/Presentation.h"
#include "game/round/CardsController.h"
#include "game/save/GamePersistence.h"
#include "table/sound/SoundManager.h"
#include "table/tutorial/TutorialTable.h"

namespace Canasta
{
namespace
{

using namespace Engine;
using namespace TutorialTable;
using enum TutorialState;
using Tessel::ZtAdType;

// Has a type of its own so that PerRun keeps one object for it, and the ban that is added is the
// very one removed later.
struct TutorialPlayingAdBan : Tessel::AdVisibilityBan
{
    TutorialPlayingAdBan() : AdVisibilityBan("Tutorial is playing") {}
};

void StopRound()
{
    // Goes by scene, so routines of components outside the round scene run on.
    for (const Component* component : Scenes().FindAll<Component>(true))
        if (component->GetObject().GetScene() == RoundSceneName)
            StopRoutines(*component);
}

} // namespace

void TutorialManager::OnAwake()
{
    // Connects even when no tutorial is to be played, so the calls that arrive then must cope with
    // an inactive one, as AdvanceState does.
    Presentation::Connect<ITutorial>(*this);
    _active = GamePersistence::GetShowTutorial();
    if (!_active)
        return;

    Tessel::AdVisibilityBanManager::AddBan(ZtAdType::Banner, PerRun<TutorialPlayingAdBan>());
    PlayEffect(Clips::TutorialIntro);
    _currentState = opening;
}

std::string TutorialManager::GetCardSet() const
{
    return Resources::Load("game/TutorialCardSet.json").value();
}

void TutorialManager::AdvanceState()
{
    if (!_active)
        return;
    // Relies on the states being numbered without gaps in the order of play. A new state must be
    // put in its place within the right turn, as the ranges below choose the step by number.
    _currentState = TutorialState{static_cast<int>(_currentState) + 1};
    // The old message must be closed before a step shows its own, because ShowMessage overwrites
    // the pointer to it.
    DissipateCurrentMessage();
    if (_currentState < first_pickDeck || _currentState > finish)
        return;

    if (_currentState <= AITurn1)
        EnterFirstTurnStep();
    else if (_currentState <= AITurn2)
        EnterSecondTurnStep();
    else
        EnterThirdTurnStep();

    // A finger that is still down must not go on selecting for the next step.
    if (_currentState != first_pickDeck && _currentState != finish)
        CardsController::Live().OnPointerUp();
}

// Draw, meld the Eights, reach the opening minimum with the Joker, and discard.
void TutorialManager::EnterFirstTurnStep()
{
    // Each case undoes what the one before it switched on: the stock pile opens in the first and
    // closes in the second. A new or moved step must keep these pairs matched, or a part of the
    // table stays open.
    switch (_currentState)
    {
    case first_pickDeck:
        ToggleStockPile(true);
        ToggleDiscardPile(false);
        CardsController::Live().SetHumanTeamMeldsInteractable(false);
        CloseHand();
        break;
    case first_selectEights:
        ToggleStockPile(false);
        OpenHandFor(Rank::Eight);
        break;
    case first_playMeld:
        ToggleMeldArea(true);
        CloseHand();
        break;
    case first_selectJoker:
        ToggleMeldArea(false);
        TogglePointsHighlight(true);
        PlayEffect(Clips::TutorialFirstMeld);
        AskFor(Rank::Joker);
        break;
    case first_addMeld:
        CardsController::Live().SetHumanTeamMeldsInteractable(false);
        ToggleMeldHighlight(Rank::Eight, true);
        TogglePointsHighlight(false);
        CloseHand();
        break;
    case first_tapAnywhere:
        ToggleMeldHighlight(Rank::Eight, false);
        TogglePointsHighlight(true);
        // This step asks for no move, so its message has a button that advances, and the return
        // skips the other kind of message.
        return ShowBlockerMessage();
    case first_selectQueen:
        TogglePointsHighlight(false);
        AskFor(Rank::Queen);
        break;
    case first_discard:
        ToggleDiscardPile(true);
        CardsController::Live().SetHumanTeamMeldsInteractable(false);
        CloseHand();
        break;
    // AITurn1 ends up here: the discard pile is locked again and no message is shown.
    default: return ToggleDiscardPile(false);
    }
    ShowPassTroughMessage();
}

// Take the discard pile with a pair of Nines, and discard.
void TutorialManager::EnterSecondTurnStep()
{
    // The pairs work as in the first turn. The discard pile is opened twice, first to be taken and
    // later to discard on, and is locked after each.
    switch (_currentState)
    {
    case second_selectDiscard: ToggleDiscardPile(true); break;
    case second_selectNines:
        ToggleDiscardPile(false);
        PointAtLast(Rank::Nine);
        OpenHandFor(Rank::Nine);
        break;
    case second_playMeld:
        ToggleMeldArea(true);
        CloseHand();
        break;
    case second_selectJack:
        ToggleMeldArea(false);
        AskFor(Rank::Jack);
        CloseDiscardedCards();
        break;
    case second_discard:
        ToggleDiscardPile(true);
        CloseHand();
        break;
    // AITurn2 ends up here, again without a message.
    default: return ToggleDiscardPile(false);
    }
    ShowPassTroughMessage();
}

// Draw the seventh Nine, and make the canasta.
void TutorialManager::EnterThirdTurnStep()
{
    switch (_currentState)
    {
    case third_pickDeck: ToggleStockPile(true); break;
    case third_selectNine:
        ToggleStockPile(false);
        AskFor(Rank::Nine, RaiseOnStock);
        break;
    case third_formCanasta:
        ToggleMeldArea(true);
        CloseHand();
        break;
    // This is the finish state. Its button ends the tutorial instead of advancing.
    default:
        PlayEffect(Clips::TutorialOutro);
        ToggleMeldArea(false);
        return ShowMessage(_templates.MessageTemplateBlockBig, finish, [this] { FinishTutorial(); });
    }
    ShowPassTroughMessage();
}

void TutorialManager::ShowOpening()
{
    // Meant for the opening state that OnAwake sets; the button then leads to the state after it.
    ShowMessage(_templates.MessageTemplateBlockBig, opening, [this] { AdvanceState(); });
}

void TutorialManager::ShowBlockerMessage()
{
    ShowMessage(_templates.MessageTemplateBlockBig, _currentState, [this] { AdvanceState(); });
}

void TutorialManager::ShowPassTroughMessage()
{
    // The empty action means that confirming the message does not advance the tutorial.
    ShowMessage(_templates.MessageTemplatePassTrough, _currentState, {});
}

void TutorialManager::ShowMessage(const MessageTemplate& messageTemplate, TutorialState state, Action onOk)
{
    // The message hangs below this object in the scene, and its action may call back into this
    // manager.
    _currentMessage = messageTemplate(GetObject().CreateChild("Message"));
    _currentMessage->DisplayTutorialMessage(state, std::move(onOk));
}

void TutorialManager::DissipateCurrentMessage()
{
    // There is no message before the first one is shown.
    if (_currentMessage)
        _currentMessage->OnConfirm();
}

void TutorialManager::FinishTutorial()
{
    // Makes a second call harmless, so the new game is created only once.
    if (!_active)
        return;

    // Once the tutorial is off, a computer's turn that came to its end would be saved over the player's own game.
    StopRound();
    _active = false;
    // Must be saved before the new game is created, because OnAwake reads this setting to decide
    // whether to play the tutorial.
    GamePersistence::SaveShowTutorial(false);
    Tessel::AdVisibilityBanManager::RemoveBan(ZtAdType::Banner, PerRun<TutorialPlayingAdBan>());
    GameController::CreateNewGame(false, true);
    // There may be no footer ad. It is shown only after the ban has been lifted.
    if (Tessel::FooterAd* footer = Tessel::Ads::Footer())
        footer->Show();
}

void TutorialManager::RepeatTutorial()
{
    // The same order as in FinishTutorial, with the opposite value: the setting first, then the
    // game that reads it.
    GamePersistence::SaveShowTutorial(true);
    GameController::CreateNewGame(false, true);
}

// Acts once: placing this component in a scene restarts the tutorial, and the object then removes
// itself.
void RepeatTutorialScript::Start()
{
    TutorialManager::RepeatTutorial();
    GetObject().Destroy();
}

} // namespace Canasta
