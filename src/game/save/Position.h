// From the live round to a record.
#pragma once

#include "game/save/Data.h"

namespace Canasta
{

/// False once the round is over, or a hand or the stock is empty. Such a position would not be restored, so the one
/// before it is kept and a restart plays on from there.
bool CanPlayGoOnFromPosition();

/// Fills in the players and all the cards. Ranks that the record lists already keep their places, even without cards.
void CapturePosition(Data& data);

} // namespace Canasta
