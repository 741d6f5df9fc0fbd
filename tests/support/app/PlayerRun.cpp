/*
 * Plays the app through pointer events alone, turning cards, piles and melds on the table into
 * screen points and tapping them. Small gestures such as Tap, Select and TapMeldArea are combined
 * into a turn, a tutorial step or a whole round. Game state is read directly from the live
 * controllers, to choose the next gesture and to check that the last one had an effect. Cards move
 * over several frames, so the longer plays call Settle between gestures before they read the hand
 * or the step again.
 */
#include "support/app/PlayerRun.h"

#include "engine/io/PreferenceStore.h"
#include "engine/stage/Camera.h"
#include "game/players/HumanController.h"
#include "game/presentation/Presentation.h"
#include "game/round/RoundController.h"
#include "table/TableStyle.h"
#include "table/board/BoardViewDeviceFitter.h"

#include <gtest/gtest.h>

namespace Testing
{
namespace
{

using namespace Canasta;
using namespace Engine;

BoardViewDeviceFitter& Board()
{
    return BoardViewDeviceFitter::Live();
}

// Compares the object that would receive a touch at this point, so a card covered there by another
// one does not count as reached.
bool Reaches(Vec2 point, const SceneObject& object)
{
    const Collider* touched = InputSystem::ColliderAt(MainCamera().WorldToScreen(point));
    return touched && &touched->GetObject() == &object;
}

Team& Us()
{
    return RoundController::Live().GetTeam(TeamId::Us);
}

} // namespace

void PlayerRun::InstallServices(Runtime& runtime)
{
    TableRun::InstallServices(runtime);
    // Repeated after each frame, since one call here would be undone as soon as the app switches
    // the log off.
    runtime.OnFrameEnded.Subscribe(runtime, [] { Log().SetEnabled(true); });
}

bool PlayerRun::LaunchIntoGame(const Action& prepare)
{
    Launch([&] {
        // Set before `prepare` runs, so a test can still override it there.
        Prefs().SetInt("Tutorial", 1);
        InvokeIfSet(prepare);
    });
    return RunUntilHumanPlays();
}

bool PlayerRun::RunUntilShows(const std::string& name)
{
    return RunUntil([&] { return Screen.Shows(name); }) && Settle();
}

void PlayerRun::Press(const std::string& name)
{
    // A failed assertion leaves only this method, so the tap is skipped but the caller carries on.
    ASSERT_TRUE(RunUntilShows(name)) << name;
    Screen.Tap(name);
    Step();
}

void PlayerRun::Tap(const CardView& card)
{
    const auto tap = [this](Vec2 point) {
        Screen.Press(Ui::PointOf(point));
        Step(FramesOnCard);
        Screen.Release(Ui::PointOf(point));
    };
    const SceneObject& object = SpriteOf(card).GetObject();
    // Tries twelve places, given as fractions of the card's size, and taps the first that a touch
    // reaches. The first, (-0.36, 0.42), is the same point as CornerOf, which is also the fallback
    // when none is reached.
    for (const float y : {0.42f, 0.2f, -0.3f})
        for (const float x : {-0.36f, -0.45f, 0.0f, 0.4f})
        {
            const Vec2 point = object.GetWorldPose().Apply(TableStyle::CardSize * Vec2{x, y});
            if (Reaches(point, object))
                return tap(point);
        }
    tap(CornerOf(card));
}

void PlayerRun::TapStock()
{
    Tap(*CardsController::Live().GetStockPileCards().back());
}

void PlayerRun::TapDiscardPile()
{
    Screen.Tap(Ui::PointOf(Board().GetPlan().discardPile.position));
}

void PlayerRun::TapMeldArea()
{
    const Rect area = Board().GetPlan().meldsUs;
    const SceneObject& input = Board().GetMeldArea(TeamId::Us).GetInput()->GetObject();
    Vec2 point;
    // Places are fractions of the meld area: 0.9 and 0.12 mean nine tenths of its width and about
    // an eighth of its height from its origin. If melds cover all four, the last place is tapped
    // anyway.
    for (const Vec2 place : {Vec2{0.9f, 0.12f}, {0.6f, 0.12f}, {0.3f, 0.12f}, {0.95f, 0.6f}})
        if (point = Vec2{area.x, area.y} + area.Size() * place; Reaches(point, input))
            break;
    Screen.Tap(Ui::PointOf(point));
}

void PlayerRun::Select(Rank rank, std::size_t most)
{
    // Settles and fetches the cards again before each tap. With three eights in hand and the
    // default limit, it taps indexes 0, 1 and 2 and returns at 3. A table that does not settle
    // ends the selection without a failure.
    for (std::size_t i = 0; i < most && Settle(); ++i)
    {
        const CardList cards = Board().GetHumanHand().GetCardsOfRank(rank);
        if (i == cards.size())
            return;
        Tap(*cards[i]);
    }
}

void PlayerRun::PlayTutorialStep()
{
    using enum TutorialState;
    switch (TutorialStep())
    {
    case opening:
    case first_tapAnywhere:
    case finish: return Press("confirmButton");
    case first_pickDeck:
    case third_pickDeck: return TapStock();
    case first_selectEights: return Select(Rank::Eight);
    case first_selectJoker: return Select(Rank::Joker);
    case first_selectQueen: return Select(Rank::Queen, 1);
    case second_selectNines:
    case third_selectNine: return Select(Rank::Nine);
    case second_selectJack: return Select(Rank::Jack, 1);
    // Taps the meld of eights itself, so that meld must already be on the table.
    case first_addMeld: return Tap(*Us().MeldsOnTable[Rank::Eight].Cards.back());
    case first_playMeld:
    case second_playMeld:
    case third_formCanasta: return TapMeldArea();
    case first_discard:
    case second_selectDiscard:
    case second_discard: return TapDiscardPile();
    default: return;
    }
}

// Compares steps by the order of their enumerators. Starting beyond the wanted step returns false
// without recording a failure, while a step that its own gesture does not change is reported as
// stuck.
bool PlayerRun::PlayTutorialUntil(TutorialState step)
{
    while (RunUntilShows("tutorialMessage"))
    {
        const TutorialState before = TutorialStep();
        // The message of the step before may only just have gone.
        if (before == TutorialState::AITurn1 || before == TutorialState::AITurn2)
            continue;
        if (before >= step)
            return before == step;
        PlayTutorialStep();
        if (!Settle() || TutorialStep() == before)
            break;
    }
    ADD_FAILURE() << "The tutorial is stuck at " << EnumName(TutorialStep());
    return false;
}

void PlayerRun::PlayTurn()
{
    TapStock();
    ASSERT_TRUE(Settle());
    // The draw itself can end the round, and then there is nothing left to meld or discard.
    if (RoundController::IsRoundOver())
        return;

    const auto fits = [](const CardView* card) { return Us().MeldsOnTable[card->GetRank()].HasCards(); };
    // Searches afresh on every pass, because each meld changes the hand and would leave an old
    // iterator dangling. It stops at two cards, so one remains after the discard: from three
    // fitting cards, one is melded and one discarded.
    for (auto card = Hand().begin(); Hand().size() > 2 && (card = std::ranges::find_if(Hand(), fits)) != Hand().end();)
    {
        const std::size_t before = Hand().size();
        Select((*card)->GetRank(), 1);
        TapMeldArea();
        ASSERT_TRUE(Settle());
        // Without this check, a card that the meld did not take would be found again forever.
        ASSERT_LT(Hand().size(), before);
    }
    Select(Hand().front()->GetRank(), 1);
    TapDiscardPile();
    ASSERT_FALSE(CardsController::Live().IsHumanToPlay()) << "The discard was not taken";
}

bool PlayerRun::PlayRound()
{
    const auto isOver = [] { return RoundController::IsRoundOver(); };
    const auto isPlayersMove = [&] {
        const CardsController* cards = CardsController::Instance();
        // The controller is null until the table exists, so that is tested first. A time scale of
        // zero counts as the player's move too, because the game then waits for an answer.
        return cards && (isOver() || Time().Scale == 0 || cards->IsHumanToPlay());
    };
    // Assertions inside PlayTurn return only from PlayTurn, so the loop has to look for a fatal
    // failure itself.
    while (!testing::Test::HasFatalFailure() && RunUntil(isPlayersMove, std::chrono::minutes(5)))
    {
        if (Time().Scale == 0)
            Screen.Tap("answerYes");
        else if (isOver())
            return RunUntilShows("roundBoard");
        else if (Settle())
            PlayTurn();
    }
    return false;
}

const CardList& PlayerRun::Hand()
{
    // A reference to the live list, not a copy: its size and iterators change as cards are played.
    return CardsController::Live().GetHumanController()->CardsInHand;
}

TutorialState PlayerRun::TutorialStep()
{
    return Presentation::Tutorial().GetCurrentState();
}

std::vector<const Engine::Renderer*> TutorialArrowPictures()
{
    std::vector<const Engine::Renderer*> pictures;
    // Matches only pictures whose direct parent is the arrow object, not deeper descendants.
    for (const Engine::Renderer* picture : Engine::Scenes().FindAll<Engine::Renderer>())
        if (const Engine::SceneObject* arrow = picture->GetObject().GetParent();
            arrow && arrow->GetName() == "Tutorial arrow")
            pictures.push_back(picture);
    return pictures;
}

} // namespace Testing
