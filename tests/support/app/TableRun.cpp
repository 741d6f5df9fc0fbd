/*
 * Brings the table to a known position and waits until it is the human's turn. Resume turns a
 * short description of hands and melds into a save file, which must exist before the app starts,
 * and then launches like a new game. The waiting methods share one test of stillness.
 */
#include "support/app/TableRun.h"

#include "engine/io/PreferenceStore.h"
#include "engine/stage/Camera.h"
#include "game/round/ViewChangesController.h"
#include "game/save/SaveFiles.h"
#include "table/TableStyle.h"
#include "table/cards/CardSprite.h"

namespace Testing
{
namespace
{

using namespace Canasta;
using namespace Engine;

// Without a controller the table is not still, so waits continue while the scene loads.
bool IsTableStill()
{
    const ViewChangesController* moves = ViewChangesController::Instance();
    return moves && !moves->IsPlayingChanges() && !PerRun<Tweener>().IsBusy();
}

} // namespace

TableRun::Position TableRun::OneDiscardFromGoingOut()
{
    // Holding one king with the draw already made, and seven nines melded as a canasta, the first
    // hand goes out by discarding.
    Position lastCard{.hands = {{"KH", "6D|AS", "6S", "6H|JD"}}, .hasDrawn = true};
    lastCard.melds[TeamId::Us] = {"9H|9S|9D|9C|9H|9S|9D"};
    return lastCard;
}

bool TableRun::Resume(const Position& position, const Action& prepare)
{
    // An empty left hand makes it a game for two.
    Data data{.wasSaved = true, .totalPlayers = position.hands[Seat::Left].empty() ? 2 : 4, .roundSeed = 1};
    data.humanState = static_cast<int>(position.hasDrawn ? TurnState::BeforeDiscard : TurnState::Draw);
    data.redThrees = position.redThrees;
    data.discards = position.discards;
    for (const Seat seat : AllSeats)
        for (const CardStruct card : ParseCardList(position.hands[seat]))
        {
            // Groups the hand by rank: "6D|6S|AS" becomes "6D|6S" under six and "AS" under ace.
            std::string& codes = data.handMelds[seat][card.rank];
            codes += (codes.empty() ? "" : "|") + ShortCode(card);
        }
    for (const TeamId team : BothTeams)
        for (const std::string& meld : position.melds[team])
            data.tableMelds[team][ParseCardList(meld).front().rank] = meld;

    return DealNewGame([&] {
        Prefs().SetInt("Players", data.totalPlayers);
        SaveFiles::Write(data);
        InvokeIfSet(prepare);
    });
}

void TableRun::LaunchWithoutTutorial(const Action& prepare)
{
    Launch([&] {
        Prefs().SetInt("Tutorial", 1);
        InvokeIfSet(prepare);
    });
}

bool TableRun::DealNewGame(const Action& prepare)
{
    LaunchWithoutTutorial(prepare);
    return RunUntilHumanPlays();
}

bool TableRun::IsWaitingForHuman()
{
    // Stillness is tested first, which keeps Live from being called before the table is there.
    return IsTableStill() && CardsController::Live().IsHumanToPlay();
}

bool TableRun::RunUntilHumanPlays()
{
    return RunUntil(IsWaitingForHuman, std::chrono::minutes(5));
}

bool TableRun::Settle()
{
    // Two frames let the last gesture start its moves; otherwise the table could pass as still
    // before anything had begun.
    Step(2);
    return RunUntil(IsTableStill);
}

void TableRun::Touch(Vec2 point)
{
    for (const PointerAction action : {PointerAction::Press, PointerAction::Release})
        Input().PushPointer(action, MainCamera().WorldToScreen(point));
    Step();
}

Vec2 TableRun::CornerOf(const CardView& card)
{
    return SpriteOf(card).GetObject().GetWorldPose().Apply(TableStyle::CardSize * Vec2{-0.36f, 0.42f});
}

} // namespace Testing
