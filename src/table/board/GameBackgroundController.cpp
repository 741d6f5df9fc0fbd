/*
 * Builds the table's backdrop once in Awake, then sizes and paints it in OnChangeBackground from
 * the current theme and a fresh TablePlan. That method runs when the component is enabled and
 * again on the theme event, so it needs the handles that Awake has set. The collider gets the same
 * rectangle as the felt, so the area that takes taps follows the screen's size.
 */
#include "table/board/GameBackgroundController.h"

#include "game/round/CardsController.h"
#include "table/TableStyle.h"
#include "table/board/TablePlan.h"
#include "table/effects/Furniture.h"
#include "table/screen/ScreenManager.h"
#include "table/themes/ThemesController.h"

namespace Canasta
{
namespace
{

using namespace Engine;
using namespace TableStyle;

void Fill(Renderer& renderer, Sprite sprite, Rect area)
{
    // The sprite is taken by value because its size is overwritten here to fit the area.
    sprite.size = area.Size();
    renderer.SetContent(std::move(sprite));
    renderer.GetObject().SetLocalPosition(area.Centre());
}

} // namespace

void GameBackgroundController::Awake()
{
    SceneObject& object = GetObject();
    _felt = &Furniture::Add(object, "Felt", {}, Order::Background);
    _rail = &Furniture::Add(object, "Rail", {}, Order::Background + 1);
    _railEdge = &Furniture::Add(object, "Rail edge", Plate{.fill = Gold.WithAlpha(0.55f)}, Order::Background + 2);
    _ornament = &Furniture::Add(object, "Ornament", {}, Order::Background + 2);
    _ornament->SetOpacity(0.4f);

    _collider = &_felt->GetObject().Add<Collider>();
    _collider->OnPointerClick.Subscribe(*this, [] {
        if (CardsController* cards = CardsController::Instance())
            cards->ForceDisableCardsExpansion();
    });
}

void GameBackgroundController::OnEnable()
{
    // The event tells only of later changes, so the current theme is painted at once after
    // subscribing.
    if (ThemesController* themes = ThemesController::Instance())
    {
        themes->OnChangeBackgroundTheme.Subscribe(*this, &GameBackgroundController::OnChangeBackground);
        OnChangeBackground();
    }
}

void GameBackgroundController::OnDisable()
{
    if (ThemesController* themes = ThemesController::Instance())
        themes->OnChangeBackgroundTheme.Unsubscribe(*this);
}

void GameBackgroundController::OnChangeBackground()
{
    const Background background = ThemesController::Instance()->GetGameBackground();
    const TablePlan plan = TablePlan::ForThisScreen();
    const Rect screen = Rect::Around({}, ScreenHelper::GetSizeOfScreenInWorldCoordinates());

    Fill(*_felt, ScreenManager::IsTabletLandscape() ? background.BG_TL : background.BG, screen);
    _collider->Box = screen;

    // It reaches past the screen's edge, so that rounding leaves no gap.
    const Rect rail = plan.footer;
    Fill(*_rail, background.HUD, {rail.x, rail.y - plan.dp, rail.width, rail.height + plan.dp});
    _railEdge->Set(&Plate::size, {rail.width, plan.dp});
    // The footer spans the whole screen, which is centred on the origin, hence x is 0.
    _railEdge->GetObject().SetLocalPosition({0, rail.Top()});
    // The ornament keeps a shape of ten to one: a rail 1 unit high gets one of 4.8 by 0.48.
    Fill(*_ornament, {"table/ornament.svg"}, Rect::Around(rail.Centre(), Vec2{10, 1} * (rail.height * 0.48f)));
}

} // namespace Canasta
