/*
 * Converts places in the table plan, measured in world units from the screen's centre, into the
 * anchors, scales and presets that the holders store. Much of the arithmetic divides by a factor
 * of the screen's shape, to cancel the stretch that the holder applies later. Apart from a hand's
 * rotation, these functions only store values, so each holder's SetupPositionsAndSizes has to run
 * afterwards.
 */
#include "table/board/BoardPresets.h"

#include "table/holders/HumanHandView.h"
#include "table/melds/TeamMeldView.h"
#include "table/screen/ScreenManager.h"

namespace Canasta::BoardPresets
{
namespace
{

using namespace Engine;
using TableStyle::CardSize;

float FromLeft(float x)
{
    // The centre is 0.5 and the left edge 0. On a screen 10 wide, x = -2.5 gives 0.25.
    return 0.5f + x / ScreenHelper::GetSizeOfScreenInWorldCoordinates().x;
}

float FromTop(float y)
{
    // World y grows upwards, so it is subtracted: with a height of 8, y = 2 gives 0.25. The height
    // is asked for with true here but not in FromBottom, so neither result may be taken as 1 minus
    // the other.
    return 0.5f - y / ScreenHelper::GetSizeOfScreenInWorldCoordinates(true).y;
}

float FromBottom(float y)
{
    return 0.5f + y / ScreenHelper::GetSizeOfScreenInWorldCoordinates().y;
}

void SetAnchor(CardHolder& holder, Vec2 anchor, float scale)
{
    (ScreenManager::IsTabletLandscape() ? holder.defaultPosTL : holder.defaultPos) = anchor;
    // Only the anchor for the present kind of screen is written above, but the scale is shared. A
    // planned 0.9 on a screen scale of 1.2 is stored as 0.75.
    holder.baseScale = scale / holder.ScreenScale();
}

/// The area's origin, from which the first meld stays inside the zone with few melds and with many.
Vec2 FirstMeldIn(Rect zone)
{
    // The origin is the centre of the first card, so half a card is added. The larger of the
    // normal and the crowded layout counts, so the origin need not move when the melds become
    // crowded.
    const float widest = std::max(TeamMeldView::ScaleFactor(), TeamMeldView::CrowdedScale);
    const float highest = std::max(TeamMeldView::PosFactor() + TeamMeldView::ScaleFactor() * CardSize.y / 2,
                                   TeamMeldView::CrowdedHeight + TeamMeldView::CrowdedScale * CardSize.y / 2);
    const float padding = ScreenManager::IsTabletLandscape() ? 2 * TeamMeldView::Padding : TeamMeldView::Padding;
    return {zone.x + padding + widest * CardSize.x / 2,
            zone.Top() - TeamMeldView::HeaderRoom() - TeamMeldView::Padding - highest};
}

} // namespace

void Aim(CardHolder& pile, const TablePlan::Place& place)
{
    SetAnchor(pile, {FromLeft(place.position.x), FromTop(place.position.y)}, place.scale);
}

void Aim(HandView& hand, const TablePlan::Row& row, bool fromRightEdge)
{
    // Negating x mirrors the anchor for a hand that measures from the right edge: on a screen 10
    // wide, x = 4 gives 0.1 instead of 0.9.
    SetAnchor(hand, {FromLeft(fromRightEdge ? -row.position.x : row.position.x), FromTop(row.position.y)}, row.scale);
    // A row is longest with 21 cards, which span so many steps.
    constexpr float MostSteps = 13.7f;
    // The step is in unscaled units, so the length is divided by the scale, and one card's width
    // is not part of any step. A length of 1.3 at scale 0.5 gives (2.6 - 0.8) / 13.7, about 0.13.
    // Longer rows stop at 0.17.
    hand.offsetX = std::min(0.17f, (row.length / row.scale - CardSize.x) / MostSteps);
    hand.GetObject().SetLocalRotation({0, 0, row.turn});
}

void Aim(HumanHandView& hand, const TablePlan& plan)
{
    const Vec2 factor = ScreenManager::Facts().screenFactor;
    const bool tablet = ScreenManager::IsTabletLandscape();
    // The plan gives the hand's lower left corner, while the anchor is the first card's centre.
    const Vec2 firstCard = Vec2{plan.hand.x, plan.hand.y} + CardSize * (plan.handScale / 2);
    const float sinking = tablet ? 0 : (factor.y - 1) * hand.nonDefaultOffsetY;
    // From the first card's centre to the last one's, before scaling: a width of 8 at scale 1.25
    // gives 6.4 - 0.8 = 5.6.
    const float width = plan.hand.width / plan.handScale - CardSize.x;

    SetAnchor(hand, {FromLeft(firstCard.x), FromBottom(firstCard.y) + sinking}, plan.handScale);
    hand.defaultWidth = tablet ? width / (factor.x * hand.scaleMultTL) : width;
}

void Aim(TeamMeldView& melds, Rect zone, std::optional<float> pointsHeight)
{
    const Vec2 factor = ScreenManager::Facts().screenFactor;
    const bool tablet = ScreenManager::IsTabletLandscape();
    const Vec2 origin = FirstMeldIn(zone);
    const Vec2 toCentre = zone.Centre() - origin;

    TeamMeldView::Preset& preset = melds.preset;
    // Twice the way to the centre puts the last meld as far from the right side as the first is
    // from the left.
    preset.meldAreaWidth = 2 * toCentre.x / factor.x;
    // Solves border * factor + (factor - 1) * 0.3 = zone width. A width of 8 at factor 1.2 gives
    // 7.94 / 1.2, about 6.62.
    preset.border.x = (zone.width - (factor.x - 1) * 0.3f) / factor.x;
    preset.borderPos.x = toCentre.x / factor.x;
    preset.meldScreenPos.x = FromLeft(origin.x);
    preset.pointsHeight = pointsHeight;
    if (melds.IsTeamUs() && !tablet)
    {
        // In this branch the border's height and the melds' y stay in world units, and the
        // border's offset is a share of the zone's height. A factor of 1.5 makes the divisors 1.4
        // and 1.125.
        preset.border.y = zone.height / ((factor.y - 1) * 0.8f + 1);
        preset.borderPos.y = -toCentre.y / zone.height;
        preset.meldScreenPos.y = origin.y / ((factor.y - 1) * 0.25f + 1);
    }
    else
    {
        // Here the vertical values are shares of the screen's height, and the border takes half of
        // the zone's: a zone 2 high on a screen of 10 gives 0.1.
        preset.border.y = zone.height / 2 / ScreenHelper::GetSizeOfScreenInWorldCoordinates(true).y;
        preset.borderPos.y = FromTop(zone.Centre().y);
        preset.meldScreenPos.y = FromTop(origin.y - TeamMeldView::ScreenShift());
    }
}

} // namespace Canasta::BoardPresets
