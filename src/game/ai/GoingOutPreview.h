#pragma once

#include "game/cards/Team.h"

namespace Canasta
{

/// Whether this hand looks as if it could be played down to its last card, with a canasta on the table by then.
/// It is an estimate, which now and then misses a way out.
bool ForeseesGoingOut(const PerRank<Meld>& meldsOnHand, const Team& team);

} // namespace Canasta
