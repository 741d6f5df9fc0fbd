/*
 * Draws two kinds of outline: this device's area inside the notches, measured once in Start, and
 * the safe area of a chosen device, worked out anew on every Update. For the second, the device
 * list is loaded in Awake, a choice is copied out of it, and GetSafeArea picks the entry for the
 * present orientation. Update then scales that entry to this screen.
 */
#include "Tessel/Utilities/SafeArea/SafeAreaTool.h"

#include "Tessel/Utilities/SafeArea/DeviceNotchUtility.h"
#include "Tessel/Utilities/SafeArea/ui/SafeAreaOverlay.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/stage/Overlay.h"

namespace Tessel
{
namespace
{

using Engine::Rect;
using Engine::Screen;
using Engine::Vec2;

bool IsLandscape()
{
    return Screen().GetOrientation() == Engine::Orientation::Landscape;
}

void DrawOutline(Rect area, Engine::Color color, float thickness)
{
    // The overlay counts from the top.
    const float top = Screen().Size().y - area.Top();
    for (const Rect line : {Rect{area.x, top, area.width, thickness}, Rect{area.x, top, thickness, area.height},
                            Rect{area.x, top + area.height - thickness, area.width, thickness},
                            Rect{area.Right() - thickness, top, thickness, area.height}})
        Engine::Overlay().DrawBox(line, color);
}

} // namespace

void SafeAreaObjectVisualizer::Start()
{
    using namespace DeviceNotchUtility;
    const Vec2 size = Screen().Size();
    _safeArea = {LeftNotchWidth(), BottomNotchHeight(), size.x - LeftNotchWidth() - RightNotchWidth(),
                 size.y - BottomNotchHeight() - TopNotchHeight()};
}

void SafeAreaObjectVisualizer::Update()
{
    DrawOutline(_safeArea, SafeAreaLineColor, SafeAreaLineThickness);
}

SafeAreaTool::SafeAreaTool() : _overlay(std::make_unique<SafeAreaOverlay>()) {}

// Defined here because the unique_ptr needs the complete SafeAreaOverlay to delete it, and the
// header only declares that class.
SafeAreaTool::~SafeAreaTool() = default;

void SafeAreaTool::LoadDatabase()
{
    // A database that can't be loaded counts as an empty array, so the default entry added next,
    // "None", is there at index 0 in either case.
    _devices = Engine::FromJsonText<std::vector<Device>>(Engine::Resources::Load(AndroidDatabase).value_or("[]"));
    _devices.emplace(_devices.begin());
}

Rect SafeAreaTool::GetSafeArea() const
{
    if (_chosen.safeArea.empty())
        return {0, 0, Screen().Size().x, Screen().Size().y};
    // With a single entry, front and back are the same, and it serves both orientations.
    const Area& area = IsLandscape() ? _chosen.safeArea.back() : _chosen.safeArea.front();
    return {area.x, area.y, area.w, area.h};
}

void SafeAreaTool::Awake()
{
    GetObject().KeepAcrossScenes();
    LoadDatabase();
}

void SafeAreaTool::Update()
{
    // The picture is settled before the showSafeArea test, so the two switches work independently.
    const bool hasOverlay = showOverlay && !_chosen.overlayPath.empty();
    _overlay->ShowPicture(hasOverlay ? AndroidOverlays + _chosen.overlayPath : "");
    if (!showSafeArea)
        return;

    // The other device's screen is stretched over this one.
    const Vec2 size = IsLandscape() ? Vec2{_chosen.height, _chosen.width} : Vec2{_chosen.width, _chosen.height};
    // A 1080 by 2400 device on a 540 by 1200 screen gives 0.5, so y = 100 is drawn at 50. "None"
    // has zero sizes and takes a scale of 1, which avoids dividing by zero.
    const Vec2 scale = size.x > 0 && size.y > 0 ? Screen().Size() * Vec2{1 / size.x, 1 / size.y} : Vec2{1, 1};
    const Rect area = GetSafeArea();
    DrawOutline({area.x * scale.x, area.y * scale.y, area.width * scale.x, area.height * scale.y}, lineColor,
                lineThickness);
}

} // namespace Tessel
