// The holders place themselves by anchors and scales that the screen's shape then stretches. These choose the values
// that bring each holder to its place in the plan.
#pragma once

#include "table/board/TablePlan.h"

namespace Canasta
{

class CardHolder;
class HandView;
class HumanHandView;
class TeamMeldView;

namespace BoardPresets
{

void Aim(CardHolder& pile, const TablePlan::Place& place);
void Aim(HandView& hand, const TablePlan::Row& row, bool fromRightEdge);
void Aim(HumanHandView& hand, const TablePlan& plan);
void Aim(TeamMeldView& melds, Engine::Rect zone, std::optional<float> pointsHeight);

} // namespace BoardPresets
} // namespace Canasta
