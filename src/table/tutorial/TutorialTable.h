// What the tutorial's steps do to the table: they point at things, and let them take input.
#pragma once

#include "game/GameTypes.h"

namespace Canasta::TutorialTable
{

/// For the arrow of a card that still lies on the stock.
inline constexpr int RaiseOnStock = 3;

/// These three switch the highlight and the input together.
void ToggleStockPile(bool toggle);
void ToggleDiscardPile(bool toggle);
void ToggleMeldArea(bool toggle);

void TogglePointsHighlight(bool toggle);
void ToggleMeldHighlight(Rank rank, bool toggle);
void CloseDiscardedCards();

/// No card of the hand takes input or keeps its arrow.
void CloseHand();
/// Only the cards of this rank take input.
void OpenHandFor(Rank rank);
/// The same, and only they have an arrow.
void AskFor(Rank rank, int raise = 0);
void PointAtLast(Rank rank);

} // namespace Canasta::TutorialTable
