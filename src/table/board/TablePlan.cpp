/*
 * Works out the table's layout by cutting bands off one shrinking rectangle, the room.
 * ForThisScreen turns the safe area into world units, takes off the top bar and the footer, and
 * hands a copy of the rest to PlanPhone or PlanTablet. Both place the human's hand first, then the
 * rivals' rows, and share what remains between melds and piles. The order of the cuts is therefore
 * the layout: moving one shifts all that is cut after it.
 */
#include "table/board/TablePlan.h"

#include "engine/stage/Camera.h"
#include "table/TableStyle.h"
#include "table/effects/Nameplate.h"
#include "table/screen/ScreenManager.h"

namespace Canasta
{
namespace
{

using namespace Engine;
using TableStyle::CardSize;

/// Takes a band off the top of what is left.
Rect CutTop(Rect& room, float height)
{
    // The height shrinks first, so room.Top() is then the band's lower edge. Cutting 2 from a room
    // that spans 0 to 10 leaves 0 to 8 and returns 8 to 10.
    room.height -= height;
    return {room.x, room.Top(), room.width, height};
}

Rect CutBottom(Rect& room, float height)
{
    const Rect band{room.x, room.y, room.width, height};
    room = {room.x, band.Top(), room.width, room.height - height};
    return band;
}

Rect Narrowed(Rect area, float margin)
{
    return {area.x + margin, area.y, area.width - 2 * margin, area.height};
}

// The nameplate lies under the cards, where it covers none of their corners.
void PlaceHand(TablePlan& plan, Rect& room, float scale, float width)
{
    // The nameplate's strip is cut before the hand and so ends up below it; half its height under
    // the hand's lower edge is its middle.
    const float nameplate = Nameplate::SizeInDp.y * plan.dp;
    CutBottom(room, nameplate);
    plan.handScale = scale;
    plan.hand = Narrowed(CutBottom(room, (CardSize.y + TablePlan::ColumnRise) * scale), (room.width - width) / 2);
    plan.handNameplate = {plan.hand.Centre().x, plan.hand.y - nameplate / 2};
}

void PlaceRowsAtTop(TablePlan& plan, Rect& room, float scale, float margin)
{
    CutTop(room, margin);
    const Rect rows = CutTop(room, CardSize.y * scale);
    const auto row = [&](float side) {
        // Rows are centred 0.34 of the width apart and cover at most 0.32 of it. The middle one
        // ends at 0.16 and the right one spans 0.18 to 0.50, just reaching the edge.
        const float x = rows.Centre().x + side * rows.width * 0.34f;
        return TablePlan::Row{{{x, rows.Centre().y}, scale}, 0, {x, rows.y - 3 * plan.dp}, rows.width * 0.32f};
    };
    plan.leftHand = row(-1);
    plan.topHand = row(0);
    plan.rightHand = row(1);
    // Keeps a strip free for the nameplates, which are set 3 dp below the rows.
    CutTop(room, 13 * plan.dp + margin);
}

/// Seats the rivals at the table's ends, where there is room for that.
void MoveRivalsToSides(TablePlan& plan, Rect& room)
{
    // Replaces the left and right rows that PlaceRowsAtTop has set, and borrows the top row's
    // scale, so it must run after that. The room loses 1.38 on each side: 15 becomes 12.24.
    constexpr float SideWidth = 1.38f;
    const auto side = [&](float x, float turn) {
        return TablePlan::Row{
            {{x, room.Centre().y + 0.15f}, plan.topHand.scale}, turn, {x, room.Centre().y - 1.25f}, 2.4f};
    };
    plan.leftHand = side(room.x + SideWidth / 2, -90);
    plan.rightHand = side(room.Right() - SideWidth / 2, 90);
    room = Narrowed(room, SideWidth);
}

void PlanPhone(TablePlan& plan, Rect room)
{
    // Melds shrink with the screen's width, so on a narrow phone they leave height for everything else to grow.
    const float zoom = std::clamp(1 / std::sqrt(ScreenManager::Facts().screenFactor.x), 0.9f, 1.12f);
    constexpr float Margin = 0.09f, Gap = 0.15f;
    // A screenFactor.x of 1 gives a zoom of 1; 0.64 would give 1.25 and is held at 1.12.
    const float pileScale = 0.88f * zoom;

    room = Narrowed(room, Margin);
    PlaceHand(plan, room, std::sqrt(zoom), room.width);
    CutBottom(room, Gap);
    PlaceRowsAtTop(plan, room, 0.51f * zoom, Margin);

    // Sets aside the height of the piles and halves the rest. Once both meld zones are cut, the
    // room is just the piles' band, so its centre must be read after them.
    const float meldsHeight = (room.height - (CardSize.y + 0.46f) * pileScale) / 2;
    plan.meldsThem = CutTop(room, meldsHeight);
    plan.meldsUs = CutBottom(room, meldsHeight);

    const Vec2 middle = room.Centre();
    plan.stock = {middle - Vec2{0.62f, 0} * pileScale, pileScale};
    plan.discardPile = {middle + Vec2{0.5f, 0} * pileScale, pileScale};
    // A 56 dp square needs 28 dp on either side of its centre, which leaves 4 dp to the room's
    // edge.
    plan.undoButton = {room.Right() - 32 * plan.dp, middle.y};
    plan.popupUs = plan.meldsUs.Centre();
    plan.popupThem = plan.meldsThem.Centre();
    plan.pointsUsHeight = plan.handNameplate.y;
}

void PlanTablet(TablePlan& plan, Rect room, bool fourPlayers)
{
    constexpr float Margin = 0.18f, RowScale = 0.74f, PileScale = 1.25f, HandScale = 1.48f;
    constexpr float WidestHand = 9.4f, PilesWidth = 2.3f, NarrowestWithSideSeats = 15;
    // The hand stops growing at 9.4 units, reached when the room is about 13.8 wide; a room of 12
    // gives 8.16.
    PlaceHand(plan, room, HandScale, std::min(WidestHand, room.width * 0.68f));
    plan.undoButton = {(plan.hand.Right() + room.Right()) / 2, plan.hand.y + CardSize.y * HandScale / 2};
    CutBottom(room, Margin * 1.4f);

    PlaceRowsAtTop(plan, room, RowScale, Margin * 0.8f);

    // Stays valid for the piles below, since either branch narrows the room equally on both sides.
    const Vec2 middle = room.Centre();
    if (fourPlayers && room.width >= NarrowestWithSideSeats)
        MoveRivalsToSides(plan, room);
    else
        room = Narrowed(room, 1.5f * Margin);
    // A room of 15 with side seats leaves 12.24, so each zone is 4.97 wide. At 14.9 the rivals
    // stay on top, 14.36 is left, and each zone gets 6.03.
    const float meldsWidth = (room.width - PilesWidth) / 2;
    plan.meldsUs = {room.x, room.y, meldsWidth, room.height};
    plan.meldsThem = {room.Right() - meldsWidth, room.y, meldsWidth, room.height};

    // Both piles grow to the right.
    const float pileDistance = CardSize.y * PileScale / 2 + Margin;
    plan.stock = {middle + Vec2{-0.24f, pileDistance}, PileScale};
    plan.discardPile = {middle + Vec2{-0.24f, -pileDistance}, PileScale};
    plan.popupUs = plan.topHand.position - Vec2{0, Margin};
    plan.popupThem = plan.meldsThem.Centre();
}

} // namespace

TablePlan TablePlan::ForThisScreen(bool fourPlayers)
{
    const Camera& camera = MainCamera();
    const bool tablet = ScreenManager::IsTabletLandscape();
    const Rect safe = Screen().safeArea;
    const Rect screen = Rect::Around({}, ScreenHelper::GetSizeOfScreenInWorldCoordinates());
    const Vec2 corner = camera.ScreenToWorld({safe.x, safe.y});
    Rect room{corner.x, corner.y, safe.width / camera.PixelsPerUnit(), safe.height / camera.PixelsPerUnit()};

    TablePlan plan;
    // With 3 pixels to a dp and 150 to a world unit, one dp is 0.02 units and the top bar takes
    // 1.12.
    plan.dp = Screen().PixelsPerDp() / camera.PixelsPerUnit();
    CutTop(room, TopBarHeightDp * plan.dp);
    CutBottom(room, (tablet ? TabletFooterHeightDp : PhoneFooterHeightDp) * plan.dp);
    // Both bars run from the room to the screen's edge, so they also cover the strips outside the
    // safe area.
    plan.topBar = {screen.x, room.Top(), screen.width, screen.Top() - room.Top()};
    plan.footer = {screen.x, screen.y, screen.width, room.y - screen.y};

    tablet ? PlanTablet(plan, room, fourPlayers) : PlanPhone(plan, room);
    return plan;
}

} // namespace Canasta
