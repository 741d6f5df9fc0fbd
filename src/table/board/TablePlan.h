#pragma once

#include "engine/core/Geometry.h"

#include <optional>

namespace Canasta
{

/// Where everything lies on this screen, in world units. The top bar and the footer ad have their sizes in dp, so no
/// fixed fractions would suit every device: the plan shares out the room between the two, and the holders' anchors are
/// taken from it.
///
///     phone                              tablet
///     left   partner   right                     partner
///     ---- their melds ----              left | our melds | stock   | their melds | right
///       stock  discard  undo                  |           | discard |             |
///     ----- our melds -----                           the hand             undo
///           the hand
struct TablePlan
{
    /// Below the safe area's top edge.
    static constexpr float TopBarHeightDp = 56;
    static constexpr float PhoneFooterHeightDp = 50;
    static constexpr float TabletFooterHeightDp = 90;

    struct Place
    {
        Engine::Vec2 position;
        /// Of the cards that lie there.
        float scale = 1;
    };

    /// A computer player's row of cards.
    struct Row : Place
    {
        float turn = 0;
        Engine::Vec2 nameplate;
        /// The most that it may cover, however many cards it has.
        float length = 0;
    };

    static TablePlan ForThisScreen(bool fourPlayers = true);

    /// World units to one dp.
    float dp = 0;
    /// These two reach to the screen's edges, and no card lies under them.
    Engine::Rect topBar;
    Engine::Rect footer;

    Row leftHand;
    Row topHand;
    Row rightHand;
    Place stock;
    Place discardPile;
    Engine::Rect meldsUs;
    Engine::Rect meldsThem;

    /// All that the human's cards cover while no column is fanned out.
    Engine::Rect hand;
    float handScale = 1;
    Engine::Vec2 handNameplate;
    /// The height of our side's points where they stand apart from its zone: on a phone, level with the hand's
    /// nameplate, since a column that fans out rises into the zone anywhere along it.
    std::optional<float> pointsUsHeight;

    /// The centre of a free square of at least 56 dp.
    Engine::Vec2 undoButton;
    Engine::Vec2 popupUs;
    Engine::Vec2 popupThem;

    /// How far the last card of a full column lies above its first, before the hand's scale.
    static constexpr float ColumnRise = 0.78f;
};

} // namespace Canasta
