/*
 * Keeps one board sprite for the whole life of the object and fits it to the screen's table plan
 * on each loaded game. Size, place and visibility are set in the load handler alone, so a changed
 * layout preference shows at the next load.
 */
#include "screens/hud/BottomHud.h"

#include "game/flow/Configs.h"
#include "game/flow/GameController.h"
#include "table/TableStyle.h"
#include "table/board/TablePlan.h"
#include "table/effects/Furniture.h"

namespace Canasta
{

using namespace Engine;

void BottomHud::Awake()
{
    _woodBoard = &Furniture::Add(GetObject(), "Wood board", {}, TableStyle::Order::Furniture);
    _woodBoard->SetEnabled(false);
}

void BottomHud::OnEnable()
{
    GameController::Live().OnGameLoaded.Subscribe(*this, &BottomHud::OnGameLoaded);
}

void BottomHud::OnDisable()
{
    if (GameController* game = GameController::Instance())
        game->OnGameLoaded.Unsubscribe(*this);
}

void BottomHud::OnGameLoaded()
{
    constexpr float ShareOfHand = 0.72f;
    const TablePlan plan = TablePlan::ForThisScreen();
    const float top = plan.hand.y + plan.hand.height * ShareOfHand;
    // The board rises from the top of the footer to 72% of the hand's height. With a hand at 100
    // that is 200 high and a footer ending at 40, it spans 40 to 244.
    const Rect board{plan.footer.x, plan.footer.Top(), plan.footer.width, top - plan.footer.Top()};

    _woodBoard->SetContent(Sprite{"table/wood-board.svg", board.Size()});
    _woodBoard->GetObject().SetLocalPosition(board.Centre());
    _woodBoard->SetEnabled(Configs::Preferences().playerHandLayout == PlayerHandLayout::CardHeight);
}

} // namespace Canasta
