/*
 * Handles the whole app at random, then brings it back to a finished turn. Poke makes one random
 * move, Validate checks the position if the human is to move, and PlayOn closes what is open and
 * tries to end a turn until the game's own event reports one. The choices here are drawn from
 * Chance, seeded once in the constructor, so adding or reordering a draw changes the rest of the
 * run for a given seed.
 */
#include "app/whole/RoughRun.h"

#include "engine/qt/DeviceWindow.h"
#include "game/cards/CardUtils.h"
#include "game/flow/GameScoreController.h"
#include "game/flow/GameSetup.h"
#include "game/players/HumanController.h"
#include "game/presentation/Presentation.h"
#include "game/round/RoundController.h"
#include "support/game/Validator.h"

#include <QQuickItem>
#include <gmock/gmock.h>

namespace Testing
{
namespace
{

using namespace Canasta;
using namespace Engine;
using namespace std::chrono_literals;

/// What the back key does not answer, the topmost first.
constexpr const char* WaysOut[] = {"adClose",        "consentPlay",   "consentAccept",     "answerYes",
                                   "roundBoardNext", "gameBoardNext", "exitTutorialButton"};

QQuickItem& ScreenItem()
{
    return DeviceWindow::Current()->GetScreenItem();
}

/// The centres of the visible items on screen whose names begin with the prefix; any name will do without one.
void CollectNamedPlaces(const QQuickItem& item, std::vector<QPointF>& places, const QString& prefix = {})
{
    // A hidden item ends the search of its whole branch, whereas a visible one without a fitting
    // name still has its children searched.
    if (!item.isVisible())
        return;
    const QString& name = item.objectName();
    if (const QPointF centre = Ui::AreaOf(item).center();
        !name.isEmpty() && name.startsWith(prefix) && ScreenItem().contains(centre))
        places.push_back(centre);
    for (const QQuickItem* child : item.childItems())
        CollectNamedPlaces(*child, places, prefix);
}

bool HasHand()
{
    return CardsController::Instance() && !PlayerRun::Hand().empty();
}

bool IsHumansMove()
{
    return TableRun::IsWaitingForHuman() && !RoundController::IsRoundOver();
}

/// The tutorial is never saved, and nor is a turn that has emptied the stock or the hand.
bool IsPositionSaved()
{
    return IsHumansMove() && !Presentation::Tutorial().IsRunning() && CardsController::DeckStillHasCards() && HasHand();
}

/// What a player would miss at once if a relaunch lost it.
auto GameInBrief()
{
    // A multiset ignores the order of the hand but still notices the loss of one of two equal
    // cards.
    std::multiset<std::string> hand;
    for (const CardView* card : PlayerRun::Hand())
        hand.insert(card->GetShortName());
    const ScorePair scores = GameScoreController::GetCurrentScores();
    return std::tuple(hand, CardsController::GetStockCardCount(), scores[TeamId::Us], scores[TeamId::Them]);
}

} // namespace

RoughRun::RoughRun(const std::string& profile, int seed) : PlayerRun(profile)
{
    Seed = static_cast<std::uint32_t>(seed);
    Chance.Generator.seed(Seed);
    FrameLength = 100ms;
}

void RoughRun::Poke()
{
    FramesOnCard = Chance.Range(0, 3);
    // The roll is 0 to 99, so the distance between two bounds is a percentage: 67 - 32 = 35 in a
    // hundred tap a card, 99 - 95 = 4 interrupt, and 99 alone relaunches.
    const int roll = Chance.Range(0, 100);
    if (roll < 20)
        Screen.Tap(AnyPoint());
    else if (roll < 32)
        TapAnyControl();
    else if (roll < 67)
        TapAnyCard();
    else if (roll < 77)
        TryToMeld();
    else if (roll < 87)
    {
        // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments
        // open and a seed could otherwise give different drags on different compilers.
        const QPointF from = AnyPoint();
        Screen.Drag(from, AnyPoint(), 3);
    }
    else if (roll < 95)
        Screen.PressBack();
    else if (roll < 99)
        Interrupt();
    else
        Relaunch();
    Step(OneIn(4) ? Chance.Range(1, 20) : 0);
}

QPointF RoughRun::AnyPoint()
{
    return {(ScreenItem().width() - 1) * Chance.Range(0, 1000) / 1000,
            (ScreenItem().height() - 1) * Chance.Range(0, 1000) / 1000};
}

void RoughRun::TapAnyControl()
{
    // The random point keeps the list from being empty: Range(0, 0) gives 0, which would index
    // past the end.
    std::vector<QPointF> places{AnyPoint()};
    CollectNamedPlaces(ScreenItem(), places);
    Screen.Tap(places[Chance.Range(0, static_cast<int>(places.size()))]);
}

void RoughRun::TapAnyCard()
{
    if (!HasHand())
        return Screen.Tap(AnyPoint());
    // Pile, stock and hand get a third each, as the stock takes half of the remaining two thirds;
    // once it is empty, its share goes to the hand.
    if (OneIn(3))
        TapDiscardPile();
    else if (OneIn(2) && CardsController::DeckStillHasCards())
        TapStock();
    else
        Tap(*Hand()[Chance.Range(0, static_cast<int>(Hand().size()))]);
}

// Each tap takes frames, in which the hand or the whole round may go.
void RoughRun::TryToMeld()
{
    if (!HasHand())
        return Screen.Tap(AnyPoint());
    const Rank rank = Hand()[Chance.Range(0, static_cast<int>(Hand().size()))]->GetRank();
    // The hand is fetched and measured again on each pass, as an iterator or a stored size might
    // not survive a tap.
    for (std::size_t i = 0; HasHand() && i < Hand().size(); ++i)
        if (Hand()[i]->GetRank() == rank || (CardUtils::IsWildCard(*Hand()[i]) && OneIn(3)))
            Tap(*Hand()[i]);
    if (HasHand())
        TapMeldArea();
}

// A call comes in, with the finger still on the glass.
void RoughRun::Interrupt()
{
    Runtime& app = Runtime::Current();
    const QPointF finger = AnyPoint();
    Screen.Press(finger);
    app.SetFocused(false);
    app.SetPaused(OneIn(2));
    Clock->Advance(OneIn(3) ? 40min : 2s);
    Step();
    app.SetPaused(false);
    app.SetFocused(true);
    Screen.Release(finger);
}

void RoughRun::Relaunch()
{
    // Taken before the app goes down. If the position is not one that gets saved, there is nothing
    // to compare and the relaunch alone is the test.
    const auto before = IsPositionSaved() ? std::optional(GameInBrief()) : std::nullopt;
    OneIn(2) ? Kill() : Quit();
    Disk->Reboot();
    ++Seed;
    LaunchWithoutTutorial();
    if (!before)
        return;
    ASSERT_TRUE(RunUntil([] { return CardsController::Instance() && CardsController::Live().IsHumanToPlay(); }));
    EXPECT_EQ(GameInBrief(), *before) << "The game was lost";
}

void RoughRun::Validate()
{
    if (IsHumansMove())
    {
        EXPECT_THAT(FaultsOfPosition(), testing::IsEmpty());
    }
}

bool RoughRun::PlayOn()
{
    bool hasPlayed = false;
    // Declared after hasPlayed and so destroyed before it, as the handler holds that flag by
    // reference.
    Object listener;
    GameEvents::Current().OnTurnPlayed.Subscribe(listener, [&](Seat seat) { hasPlayed |= seat == Seat::Bottom; });

    FramesOnCard = 0;
    for (int attempt = 1; attempt <= 200 && !hasPlayed; ++attempt)
    {
        const bool foundWayOut = TapWayOut();
        if (!foundWayOut && IsHumansMove() && Time().Scale > 0)
            TryToFinishTurn();
        // Windows lie on top of each other, and on the bare table the key may itself open one.
        for (int presses = Chance.Range(0, 4); presses > 0 && !hasPlayed; --presses)
        {
            Screen.PressBack();
            RunFor(500ms);
        }
        RunFor(1s);
    }
    // Relaunches raise Seed, so a run begun with 7 and relaunched twice leaves "stuck-9".
    if (!hasPlayed)
        Screen.SaveScreenshot(fmt::format("stuck-{}", Seed));
    return hasPlayed;
}

bool RoughRun::TapWayOut()
{
    // The back key does not close an OS dialog either.
    std::vector<QPointF> buttons;
    if (const QQuickItem* dialog = Screen.Find("systemDialog"))
        CollectNamedPlaces(*dialog, buttons, "system:");
    if (!buttons.empty())
    {
        Screen.Tap(buttons[Chance.Range(0, static_cast<int>(buttons.size()))]);
        return true;
    }
    const auto way = std::ranges::find_if(WaysOut, [this](const char* name) { return Screen.Shows(name); });
    if (way != std::end(WaysOut))
        Screen.Tap(*way);
    return way != std::end(WaysOut);
}

void RoughRun::TryToFinishTurn()
{
    // Asked again before each tap, since the one before may have ended the turn or the round, or
    // emptied the hand that is indexed next.
    const auto mayGoOn = [this] {
        Step(2);
        return RunUntil(IsHumansMove, 5s) && HasHand();
    };
    for (int undone = 0; undone < 20 && Screen.Shows("undoButton") && mayGoOn(); ++undone)
        if (Screen.Shows("undoButton"))
            Screen.Tap("undoButton");
    if (!mayGoOn())
        return;

    // Cards still selected from earlier taps would otherwise be in play along with the single card
    // chosen below.
    CardsController::Live().ClearSelection();
    if (PlayerStateManager::CurrentGameState() == TurnState::Draw && CardsController::DeckStillHasCards())
        TapStock();
    if (mayGoOn())
        Tap(*Hand()[Chance.Range(0, static_cast<int>(Hand().size()))]);
    if (mayGoOn())
        TapDiscardPile();
    // Gives the discard time to play out; success is not returned but reaches PlayOn through
    // OnTurnPlayed.
    RunFor(2s);
}

} // namespace Testing
