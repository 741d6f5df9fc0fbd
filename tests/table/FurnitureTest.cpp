#include "table/effects/Furniture.h"

#include "engine/scene/World.h"
#include "support/TestRun.h"

#include <gmock/gmock.h>

namespace Canasta
{
namespace
{

using namespace Engine;
using Furniture::ArrowSide;

void ExpectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

// The arrow stands on the middle of the edge on its side, and its point faces the frame, whatever the holder's place
// and scale.
TEST(TutorialArrow, ComesFromItsSideOfTheFrameToTheMiddleOfThatEdge)
{
    Testing::LaunchedRun run;
    SceneObject& holder = Scenes().CreateObject("Holder");
    holder.SetLocalPose({{3, -1}, {}, {2, 2}});
    const Rect frame{-0.5f, -1, 1, 2};

    struct Case
    {
        ArrowSide side;
        Vec2 edge;
        Vec2 pointing;
    };
    for (const auto& [side, edge, pointing] :
         {Case{ArrowSide::Top, {0, 1}, {0, -1}}, Case{ArrowSide::Left, {-0.5f, 0}, {1, 0}},
          Case{ArrowSide::Right, {0.5f, 0}, {-1, 0}}})
    {
        SCOPED_TRACE(static_cast<int>(side));
        const Pose arrow = Furniture::AddTutorialArrow(holder, frame, side).GetWorldPose();
        ExpectNear(arrow.position, holder.GetWorldPose().Apply(edge));
        // The picture points down from the arrow's position.
        ExpectNear(arrow.Apply({0, -1}) - arrow.position, pointing);
    }
}

} // namespace
} // namespace Canasta
