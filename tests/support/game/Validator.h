// The one judge of a whole position. Each function lists what is wrong with the live round, in words.
#pragma once

#include <string>
#include <vector>

namespace Testing
{

using Faults = std::vector<std::string>;

/// Every card lies in exactly one place, every meld is legal, and the locks agree with the table.
/// It holds between actions, not in the middle of a computer's turn.
Faults FaultsOfModel();
/// The saved game on the disk is this position, unless it is one that is not saved.
Faults FaultsOfSave();
/// Once its moves have played, an InstantTable shows every card where the model has it, and the right points.
Faults FaultsOfTable();

/// All three.
Faults FaultsOfPosition();

} // namespace Testing
